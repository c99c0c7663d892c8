// Runs a call on the thread of a Qt object and waits for its result: at once
// when the caller is that thread, otherwise through a blocking queued call.
// The object's thread must not wait for the caller meanwhile.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <type_traits>

namespace ui {

template <typename Call>
auto OnThreadOf(QObject& context, Call call) -> std::invoke_result_t<Call> {
    using Result = std::invoke_result_t<Call>;
    if (QThread::currentThread() == context.thread()) return call();
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(&context, call, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(&context, call, Qt::BlockingQueuedConnection, &result);
        return result;
    }
}

}  // namespace ui
