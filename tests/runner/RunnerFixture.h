// The common ground of the batch-run tests: an exchange folder of the test's
// own (ZELVANE_HOME), a private copy of the fake engine as the engine
// (ZELVANE_ENGINE, so process walks never see another test's engine), source
// files for it, its script, and what it recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileText.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "platform/PowerControl.h"

namespace runner_testing {

class FakeEngineTest : public ::testing::Test {
protected:
    FakeEngineTest();

    // A source file of the fake engine: DURATION seconds of WIDTH by HEIGHT.
    std::string Source(const std::string& name, double duration, int width = 640, int height = 480);
    // The fake engine's script: "VERB TEXT" lines.
    void Script(const std::vector<std::string>& lines);
    // One line per engine run, each as "identify NAME" or
    // "convert WINDOW -> NAME" (WINDOW is "-ss X -endpos Y" or empty; NAME
    // is the file name of the source or output).
    std::vector<std::string> EngineRuns() const;
    // The recorded argument lines themselves.
    std::vector<std::string> EngineCommandLines() const;

    testing_support::TempFolder home;
    testing_support::TempFolder media;
    testing_support::TempFolder output;
    testing_support::TempFolder engineFolder;
    const std::filesystem::path enginePath;
    testing_support::ScopedEnvironment environment;
};

// Counts power-off requests; never powers anything off.
class FakePowerControl : public platform::PowerControl {
public:
    int requests = 0;
    bool PowerOff() override {
        ++requests;
        return true;
    }
};

using testing_support::ReadLines;
using testing_support::WriteText;

}  // namespace runner_testing
