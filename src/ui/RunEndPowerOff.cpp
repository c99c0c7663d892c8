#include "ui/RunEndPowerOff.h"

#include "app/RunEndChoices.h"
#include "ui/PowerOffCountdown.h"

namespace ui {

// Lets the verdict on the run's summary decide: a kept-on verdict appends its reason, if any,
// after a blank line; otherwise the countdown box decides between powering off and returning the
// run's own message.
std::string PowerOffAtRunEnd(QWidget* parent, const engine::RunEnded& ended, const std::function<void()>& powerOff) {
    const app::PowerOffVerdict verdict = app::DecidePowerOff(ended.summary);
    if (verdict != app::PowerOffVerdict::PowerOff) {
        const std::string reason = app::KeptOnReason(verdict);
        return reason.empty() ? ended.message : ended.message + "\n\n" + reason;
    }
    if (!PowerOffCountdown(parent).Run()) return ended.message;
    powerOff();
    return {};
}

}  // namespace ui
