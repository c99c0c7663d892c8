// A parent window that writes down every slider message it receives.
#pragma once

#include "controls/SliderMessage.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>
#include <vector>

struct RecordedMessage {
    QEvent::Type type;
    int wParam;
    long long lParam;
    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

class MessageRecorder : public QWidget {
public:
    std::vector<RecordedMessage> messages;

    // Delivers what was posted so far, then hands over the messages seen
    // since the last call.
    std::vector<RecordedMessage> Take() {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(messages, {});
    }

protected:
    bool event(QEvent* event) override {
        if (const auto* message = dynamic_cast<controls::SliderMessage*>(event)) {
            messages.push_back({message->type(), message->wParam(), message->lParam()});
            return true;
        }
        return QWidget::event(event);
    }
};
