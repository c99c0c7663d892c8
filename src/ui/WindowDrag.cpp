/*
 * Lets a frameless window be dragged from a strip: Press starts the drag, Move follows the pointer
 * and Release ends it. grabOffset_ is set only for the fallback drag, so Move and Release do
 * nothing while the system's own move runs.
 */
#include "ui/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

bool WindowDrag::Press(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !strip_.contains(event.position().toPoint())) return false;
    if (QWindow* handle = window_.windowHandle(); handle && handle->startSystemMove()) return true;
    grabOffset_ = event.globalPosition().toPoint() - window_.pos();
    return true;
}

bool WindowDrag::Move(const QMouseEvent& event) {
    if (!grabOffset_) return false;
    window_.move(event.globalPosition().toPoint() - *grabOffset_);
    return true;
}

bool WindowDrag::Release(const QMouseEvent& event) {
    if (!grabOffset_ || event.button() != Qt::LeftButton) return false;
    grabOffset_.reset();
    return true;
}

}  // namespace ui
