// The desktop's services for tests: a power control that never powers
// anything off, an inhibitor lock that only records, and notifications that
// are kept instead of shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FakePowerControl.h"
#include "platform/DesktopNotifier.h"
#include "platform/SleepInhibitor.h"

namespace testing_support {

class FakeSleepInhibitor : public platform::SleepInhibitor {
public:
    bool held = false;
    std::vector<std::string> reasons;   // of every Hold
    int releases = 0;

    bool Hold(const std::string& reason) override {
        reasons.push_back(reason);
        held = true;
        return true;
    }
    void Release() override {
        held = false;
        ++releases;
    }
};

class FakeNotifier : public platform::DesktopNotifier {
public:
    std::vector<platform::DesktopNotification> shown;
    std::function<void()> lastAction;

    void Notify(const platform::DesktopNotification& notification, std::function<void()> onAction) override {
        shown.push_back(notification);
        lastAction = std::move(onAction);
    }
};

struct FakeDesktop {
    FakePowerControl power;
    FakeSleepInhibitor sleep;
    FakeNotifier notifier;
};

}  // namespace testing_support
