/*
 * Implements the link label. The constructor underlines and colours it; a left click released
 * inside it calls the opener; the resulting code either sets the visited colour or brings up the
 * failure box. GotoURL tries the toolkit's desktop services first and then the platform opener,
 * turning that opener's outcome into a shell-style code.
 */
#include "controls/HyperLink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>

#include "controls/LinkFailureTexts.h"
#include "platform/OpenUrl.h"

namespace controls {
namespace {

void ShowFailureBox(QWidget* owner, const QString& message) {
    QApplication::beep();
    QMessageBox::warning(owner, QApplication::applicationName(), message);
}

}  // namespace

// A 100x20 rectangle at the origin with 40x10 text, centred both ways, becomes left 30, top 5,
// 40x10; right-aligned instead, its left edge is 60.
QRect FitToText(QRect rect, QSize textSize, Qt::Alignment alignment) {
    QRect fitted = rect;
    if (alignment & Qt::AlignHCenter)
        fitted.setLeft(rect.left() + (rect.width() - textSize.width()) / 2);
    else if (alignment & Qt::AlignRight)
        fitted.setLeft(rect.left() + rect.width() - textSize.width());
    fitted.setWidth(textSize.width());
    if (alignment & Qt::AlignVCenter) fitted.setTop(rect.top() + (rect.height() - textSize.height()) / 2);
    fitted.setHeight(textSize.height());
    return fitted;
}

int HyperLink::GotoURL(const QString& address) {
    // On success the platform opener is never tried.
    if (QDesktopServices::openUrl(QUrl::fromUserInput(address))) return kLinkOpenedCode;
    return LinkResultCode(platform::OpenUrl(address.toStdString()));
}

HyperLink::HyperLink(const QString& text, const QString& address, QWidget* parent)
    : QLabel(text.isEmpty() ? address : text, parent),
      address_(address.isEmpty() ? text : address),
      opener_(&HyperLink::GotoURL),
      failureBox_(ShowFailureBox) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::ArrowCursor);
    setToolTip(address_);
    ShowColour();
}

void HyperLink::SetVisited(bool visited) {
    visited_ = visited;
    ShowColour();
}

void HyperLink::Place(const QRect& rect) {
    // size(0, text()) measures every line of the text, so multi-line links fit too.
    setGeometry(FitToText(rect, fontMetrics().size(0, text()), alignment()));
}

void HyperLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Opens only when the release falls inside the label, so dragging off it before letting go
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Open();
}

void HyperLink::Open() {
    const int code = opener_(address_);
    // Visited follows the latest attempt: a failure turns a visited link back to unvisited before
    // the box appears.
    SetVisited(LinkOpened(code));
    if (!visited_) failureBox_(this, QString::fromStdString(LinkFailureMessage(code)));
}

void HyperLink::ShowColour() {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, visited_ ? kVisitedColour : kLinkColour);
    setPalette(colours);
}

}  // namespace controls
