// The common ground of the batch-run tests: a converter home of the test's
// own with a private copy of the fake engine (FakeEngineSetup.h).
#pragma once

#include <gtest/gtest.h>

#include "FakeEngineSetup.h"
#include "FakePowerControl.h"
#include "FileText.h"

namespace runner_testing {

class FakeEngineTest : public ::testing::Test, protected testing_support::FakeEngineSetup {
protected:
    FakeEngineTest() : FakeEngineSetup(FAKE_ENGINE) {}
};

using testing_support::FakePowerControl;
using testing_support::ReadLines;
using testing_support::WriteText;

}  // namespace runner_testing
