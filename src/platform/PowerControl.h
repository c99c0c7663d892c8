// Powering off the computer at the end of a run. Tests replace it; no test
// may ever reach SystemPowerControl or a power control on the system's bus.
#pragma once

namespace platform {

class PowerControl {
public:
    virtual ~PowerControl() = default;
    // Returns false when the request could not be made.
    virtual bool PowerOff() = 0;
};

// Runs `systemctl poweroff`.
class SystemPowerControl final : public PowerControl {
public:
    bool PowerOff() override;
};

}  // namespace platform
