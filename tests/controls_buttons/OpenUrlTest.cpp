/*
 * Checks platform::OpenUrl against a shell script named xdg-open that sits first on PATH. The
 * tests cover how the script's exit status maps to an OpenUrlOutcome, that the address arrives
 * unchanged as one argument, that a missing opener is reported, and that an opener still running
 * when the wait ends counts as opened. Each test sets the FAKE_* variables through the fixture's
 * ScopedEnvironment.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FileText.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "platform/OpenUrl.h"

namespace {

using platform::OpenUrl;
using platform::OpenUrlOutcome;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;

// A stand-in xdg-open, alone on PATH: it records its arguments one a line,
// waits while $FAKE_GATE names a pipe nobody writes yet, and exits with
// $FAKE_STATUS.
class OpenUrlTest : public testing::Test {
protected:
    OpenUrlTest() {
        const auto opener = bin / "xdg-open";
        std::filesystem::create_directories(bin.Path());
        testing_support::WriteText(opener,
                                       "#!/bin/sh\n"
                                       "printf '%s\\n' \"$@\" > \"$FAKE_RECORD\"\n"
                                       "[ -n \"$FAKE_GATE\" ] && read line < \"$FAKE_GATE\"\n"
                                       "exit \"${FAKE_STATUS:-0}\"\n");
        // Without the execute bit, the script could not be found and run as a command.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // bin comes first so its xdg-open is the one found, with the system folders after it.
        // FAKE_GATE is unset so the script exits at once unless a test sets it.
        environment.Set("PATH", bin.Path().string() + ":/usr/bin:/bin").Set("FAKE_RECORD", Record()).Unset("FAKE_GATE");
    }

    std::string Record() const { return (work / "arguments").string(); }

    TempFolder bin;
    TempFolder work;
    ScopedEnvironment environment;
};

TEST_F(OpenUrlTest, TheOpenersExitStatusIsTheOutcome) {
    struct Case {
        const char* status;
        OpenUrlOutcome outcome;
    };
    for (const Case& c : {Case{"0", OpenUrlOutcome::Opened}, Case{"1", OpenUrlOutcome::Failed},
                          Case{"2", OpenUrlOutcome::TargetMissing}, Case{"3", OpenUrlOutcome::NoHandler},
                          Case{"4", OpenUrlOutcome::Failed}}) {
        environment.Set("FAKE_STATUS", c.status);
        EXPECT_EQ(OpenUrl("https://www.example.com/"), c.outcome) << "exit " << c.status;
    }
}

TEST_F(OpenUrlTest, TheAddressReachesTheOpenerAsOneArgument) {
    // Spaces, both kinds of quote, $ and ; would be split or expanded by unquoted shell parsing,
    // so the record must hold the address unchanged on one line.
    const std::string address = "file:///tmp/a folder/it's \"here\" $HOME;x";
    EXPECT_EQ(OpenUrl(address), OpenUrlOutcome::Opened);
    EXPECT_EQ(testing_support::ReadText(Record()), address + "\n");
}

TEST_F(OpenUrlTest, AMissingOpenerIsReported) {
    TempFolder empty;
    environment.Set("PATH", empty.Path().string());
    EXPECT_EQ(OpenUrl("https://www.example.com/"), OpenUrlOutcome::OpenerMissing);
}

TEST_F(OpenUrlTest, AnOpenerStillRunningHasTakenTheAddress) {
    const std::string gate = (work / "gate").string();
    ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);
    environment.Set("FAKE_GATE", gate).Set("FAKE_STATUS", "4");
    // The script blocks reading the FIFO, which nobody has written yet. With the limit 50, OpenUrl
    // returns while the script still runs, and that counts as Opened even though FAKE_STATUS is 4.
    EXPECT_EQ(OpenUrl("https://www.example.com/", 50), OpenUrlOutcome::Opened);
    // Let the stand-in end.
    const int fd = ::open(gate.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "\n", 1), 1);
    ::close(fd);
}

}  // namespace
