// Moves a call onto the thread of a Qt object: at once when the caller is
// that thread, otherwise queued to it without waiting. Queued calls run in
// the order they were made, and not at all once the object is gone.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <utility>

namespace ui {

template <typename Call>
void OnUiThread(QObject& context, Call call) {
    if (QThread::currentThread() == context.thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
}

}  // namespace ui
