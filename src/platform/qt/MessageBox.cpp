/*
 * Shows a modal message box with the chosen button set and returns the pressed button as a
 * MessageAnswer. Without a Qt application the text goes to standard error and the answer is Ok.
 * From another thread the box runs on the application's thread while the caller blocks, since Qt
 * widgets may only be used there.
 */
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>

namespace platform {
namespace {

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enumerators; such a value shows just OK.
    return QMessageBox::Ok;
}

MessageAnswer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Every result other than Yes, No and Cancel reads as Ok.
    default: return MessageAnswer::Ok;
    }
}

// Closing the box without a button counts as its cancelling answer.
MessageAnswer Show(const std::string& text, MessageButtons buttons, const std::string& caption) {
    const QString title = caption.empty() ? QCoreApplication::applicationName() : QString::fromStdString(caption);
    QMessageBox box(QMessageBox::NoIcon, title, QString::fromStdString(text), ButtonsOf(buttons));
    // Escape and closing the window answer No, because YesNo has no Cancel button to take that
    // role.
    if (buttons == MessageButtons::YesNo) box.setEscapeButton(QMessageBox::No);
    return AnswerOf(box.exec());
}

}  // namespace

MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, const std::string& caption) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return MessageAnswer::Ok;
    }
    if (QThread::currentThread() == application->thread()) return Show(text, buttons, caption);
    // Stays Cancel if the queued call cannot be delivered.
    MessageAnswer answer = MessageAnswer::Cancel;
    QMetaObject::invokeMethod(
        application, [&] { answer = Show(text, buttons, caption); }, Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace platform
