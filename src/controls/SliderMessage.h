// A slider's notification to its parent window: an event whose type is the
// message number, carrying the message's two parameters.
#pragma once

#include <QEvent>

namespace controls {

class SliderMessage : public QEvent {
public:
    SliderMessage(QEvent::Type message, int wParam, long long lParam)
        : QEvent(message), wParam_(wParam), lParam_(lParam) {}

    int wParam() const { return wParam_; }
    long long lParam() const { return lParam_; }

private:
    int wParam_;
    long long lParam_;
};

}  // namespace controls
