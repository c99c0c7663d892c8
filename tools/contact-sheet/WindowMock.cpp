#include "WindowMock.h"

#include "SampleControls.h"
#include "WindowLayout.h"
#include "controls/SkinBitmaps.h"
#include "ui/MainDialogLayout.h"
#include "ui/MakerInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <functional>
#include <iterator>

namespace {

namespace layout = ui::main_dialog;

// The image a button shows in the mock: Add and next Job under the mouse,
// Clear pressed, the rest at rest.
int ShownImage(const layout::ImageButton& button) {
    constexpr int kHovered[] = {1007, 1021};
    constexpr int kPressed = 1009;
    if (std::ranges::find(kHovered, button.control) != std::end(kHovered) && button.hover) return button.hover;
    if (button.control == kPressed && button.pressed) return button.pressed;
    return button.normal;
}

void DrawTopStrip(QPainter& painter) {
    using namespace layout;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kStripTextPixelHeight);
    painter.setPen(kStripTextColour);
    const auto draw = [&](QPoint at, const char* text) {
        painter.setFont(font);
        painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), QLatin1String(text));
    };
    draw(kMakerNamePosition, ui::maker::kName);
    font.setBold(true);
    draw(kWindowTitlePosition, kWindowTitle);
}

struct ControlPlace {
    std::function<std::unique_ptr<QWidget>()> make;
    QRect rect;
};

std::unique_ptr<QWidget> ShutDownBox() {
    auto box = std::make_unique<QCheckBox>(QLatin1String(layout::kShutdownText));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    box->setFont(font);
    return box;
}

// The controls that are not image buttons, at their places.
void DrawControls(QPainter& painter) {
    const ControlPlace places[] = {
        {samples::FileList, layout::kFileList},
        // The window gives the closed box 8 more pixels than its place.
        {samples::ProfileBox, layout::kProfileBoxClosed},
        {samples::FolderBox, layout::kOutputFolderBox},
        {[] { return samples::ProgressBar(62); }, layout::kJobProgress},
        {[] { return samples::ProgressBar(25); }, layout::kRunProgress},
        {samples::PositionSlider, layout::kPositionSlider},
        {samples::ClipSlider, layout::kRangeSlider},
        {samples::Panel, layout::kProfilePanel},
        {ShutDownBox, layout::kShutdownBox},
    };
    for (const ControlPlace& place : places) {
        std::unique_ptr<QWidget> control = place.make();
        control->setAttribute(Qt::WA_DontShowOnScreen);
        control->resize(place.rect.size());
        control->show();
        QApplication::processEvents();
        // Without the window background, so the skin shows where a control leaves it.
        control->render(&painter, place.rect.topLeft(), QRegion(), QWidget::DrawChildren);
    }
}

}  // namespace

QImage RenderWindowMock(qreal devicePixelRatio) {
    QImage image(layout::kWindowSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::magenta);  // shows through wherever the background fails to cover
    QPainter painter(&image);
    painter.drawPixmap(0, 0, controls::SkinBitmap(layout::kBackgroundBitmap, devicePixelRatio));
    for (const CaptionedButton& captioned : ImageButtons()) {
        const layout::ImageButton& button = captioned.button;
        painter.drawPixmap(button.place.topLeft(), controls::SkinBitmap(ShownImage(button), devicePixelRatio));
    }
    DrawControls(painter);
    DrawTopStrip(painter);
    return image;
}
