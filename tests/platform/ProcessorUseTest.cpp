/*
 * Checks that ProcessorSecondsOf reports the processor time a process has used, in seconds, both
 * for this process after a busy loop and from a stat file in a temporary proc-like folder, and
 * that UsableProcessorCount reports at least one processor.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "platform/ProcessorUse.h"

namespace {

TEST(ProcessorUseTest, ThisProcessHasUsedTheProcessorTimeItBurnt) {
    const double before = platform::ProcessorSecondsOf(static_cast<std::uint32_t>(::getpid()));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    // volatile keeps the counting loop from being optimised away, so about 300 ms of processor
    // time is burnt; only 0.1 s is required, to allow for scheduling.
    volatile unsigned long spin = 0;
    while (std::chrono::steady_clock::now() < until) spin = spin + 1;
    const double after = platform::ProcessorSecondsOf(static_cast<std::uint32_t>(::getpid()));
    EXPECT_GE(after - before, 0.1);
    EXPECT_GE(platform::UsableProcessorCount(), 1);
}

// A name with blanks and parentheses does not shift the fields after it.
TEST(ProcessorUseTest, TimesAreReadAfterTheNameAndAGoneProcessHasNone) {
    testing_support::TempFolder proc;
    std::filesystem::create_directories(proc / "42");
    // After the name, the 14th and 15th fields hold user and system time in clock ticks, written
    // as 2.5 s and 0.5 s worth of ticks, so the expected total is 3.0 s.
    std::ofstream(proc / "42" / "stat") << "42 (odd) (name 1) S 1 42 42 0 -1 4194560 100 0 0 0 "
                                          << 250 * ::sysconf(_SC_CLK_TCK) / 100 << " "
                                          << 50 * ::sysconf(_SC_CLK_TCK) / 100 << " 0 0 20 0 1 0\n";
    EXPECT_DOUBLE_EQ(platform::ProcessorSecondsOf(42, proc.Path().string()), 3.0);
    // No folder exists for pid 43, which gives 0.0.
    EXPECT_EQ(platform::ProcessorSecondsOf(43, proc.Path().string()), 0.0);
}

}  // namespace
