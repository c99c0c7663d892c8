// A power control for tests: counts the power-off requests and never powers
// anything off.
#pragma once

#include "platform/PowerControl.h"

namespace testing_support {

class FakePowerControl : public platform::PowerControl {
public:
    int requests = 0;
    bool PowerOff() override {
        ++requests;
        return true;
    }
};

}  // namespace testing_support
