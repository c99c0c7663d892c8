// The whole window drawn from its parts: the background with every image
// button at its place, a few of them hovered or pressed to show the states
// in context.
#pragma once

#include <QImage>

QImage RenderWindowMock(qreal devicePixelRatio);
