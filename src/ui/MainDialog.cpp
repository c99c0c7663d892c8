#include "ui/MainDialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "ui/Fonts.h"
#include "ui/MainDialogLayout.h"

namespace ui {
namespace layout = main_dialog;

namespace {

QPoint CentredOnScreen(QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->geometry();
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

QFont StripFont(QFont::Weight weight) {
    QFont font(kDialogFontFamily);
    font.setPixelSize(layout::kStripTextPixelHeight);
    font.setWeight(weight);
    return font;
}

// Text drawn with its cell's top-left corner at `position`, as text output
// on a device context places it.
void DrawTextAt(QPainter& painter, QPoint position, const QString& text) {
    painter.drawText(QRect(position, QSize(layout::kWindowSize.width(), layout::kStripTextPixelHeight * 2)),
                     Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

MainDialog::MainDialog(app::ConverterApp& application, QWidget* parent)
    : QDialog(parent), application_(application), drag_(*this, layout::kDragStrip) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    setWindowTitle(layout::kWindowTitle);
    setFont(QFont(kDialogFontFamily, kDialogFontPointSize));
    setFixedSize(layout::kWindowSize);
    move(CentredOnScreen(layout::kWindowSize));
}

void MainDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTopStrip(painter);
}

void MainDialog::PaintTopStrip(QPainter& painter) const {
    painter.setPen(layout::kStripTextColour);
    painter.setFont(StripFont(QFont::Normal));
    DrawTextAt(painter, layout::kMakerNamePosition, layout::kMakerName);
    painter.setFont(StripFont(QFont::Bold));
    DrawTextAt(painter, layout::kWindowTitlePosition, layout::kWindowTitle);
}

void MainDialog::mousePressEvent(QMouseEvent* event) {
    if (!drag_.Press(*event)) QDialog::mousePressEvent(event);
}

void MainDialog::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_.Move(*event)) QDialog::mouseMoveEvent(event);
}

void MainDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_.Release(*event)) QDialog::mouseReleaseEvent(event);
}

}  // namespace ui
