/*
 * Checks ProcessEnumerator and the process lookups against a small fake /proc built in a temporary
 * folder, and also against the real /proc. A walk calls First and then Next until false, filling
 * one entry per process. kFullPaths reads the exe link, kNames reads the name from stat, and
 * kTasks is never accepted. ProcessIdsOf matches the full path exactly. ProcessIdsWithFolder also
 * needs the -currentfolder argument in the cmdline to match exactly. ProcessIdsInExchange also
 * accepts slot- folders with a number directly under the given folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "SleepingProcess.h"
#include "TempFolder.h"
#include "platform/ProcessEnumerator.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A small /proc: process 7 runs /opt/z/kestrava, process 12 has no readable
// exe link and a name with parentheses, "self" and "net" are not processes.
class FakeProcTree : public ::testing::Test {
protected:
    void SetUp() override {
        AddProcess(7, "kestrava", "/opt/z/kestrava");
        AddProcess(12, "odd) (name", "");
        fs::create_directories(proc / "net");
        fs::create_directory_symlink(proc / "7", proc / "self");
    }

    // The stat line puts the name in parentheses as /proc does. The exe link is made only when a
    // path is given, and its target need not exist.
    void AddProcess(int pid, const std::string& name, const std::string& exe) {
        fs::path folder = proc / std::to_string(pid);
        fs::create_directories(folder);
        std::ofstream(folder / "stat") << pid << " (" << name << ") S 1 1 1 0 -1\n";
        if (!exe.empty()) fs::create_symlink(exe, folder / "exe");
    }

    // Each walk first checks that the method was accepted unchanged, then collects every entry
    // from First and Next.
    std::vector<ProcessEntry> Walk(int method) {
        ProcessEnumerator walk(proc.string());
        EXPECT_EQ(walk.SetMethod(method), method);
        std::vector<ProcessEntry> entries;
        ProcessEntry entry;
        for (bool more = walk.First(entry); more; more = walk.Next(entry)) entries.push_back(entry);
        return entries;
    }

    testing_support::TempFolder folder;
    fs::path proc = folder / "proc";
};

TEST_F(FakeProcTree, FullPathMethodReadsExeLinks) {
    auto entries = Walk(ProcessEnumerator::kFullPaths);
    // Only 7 and 12 are processes: net is not numeric, and self, though it links to 7, is not
    // listed again.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].processId, 7u);
    EXPECT_EQ(entries[0].imageName, "/opt/z/kestrava");
    // A full-path walk reports a task handle of 0.
    EXPECT_EQ(entries[0].taskHandle, 0);
    EXPECT_EQ(entries[1].processId, 12u);
    // Process 12 has no exe link, so its name is kErrorName instead of being skipped.
    EXPECT_EQ(entries[1].imageName, kErrorName);
}

TEST_F(FakeProcTree, NameMethodReadsStat) {
    auto entries = Walk(ProcessEnumerator::kNames);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].imageName, "kestrava");
    // A name containing ") (" comes back whole, from the first parenthesis to the last.
    EXPECT_EQ(entries[1].imageName, "odd) (name");
}

TEST_F(FakeProcTree, TaskMethodIsNeverAccepted) {
    ProcessEnumerator walk(proc.string());
    EXPECT_EQ(walk.SetMethod(ProcessEnumerator::kFullPaths), ProcessEnumerator::kFullPaths);
    // kTasks, alone or combined with kNames, is refused as a whole, and the earlier method stays
    // in effect.
    EXPECT_EQ(walk.SetMethod(ProcessEnumerator::kTasks), ProcessEnumerator::kFullPaths);
    EXPECT_EQ(walk.SetMethod(ProcessEnumerator::kNames | ProcessEnumerator::kTasks), ProcessEnumerator::kFullPaths);
}

TEST_F(FakeProcTree, MethodNothingWalksNothing) {
    ProcessEnumerator walk(proc.string());
    // Method 0 is accepted, but it walks nothing.
    ASSERT_EQ(walk.SetMethod(0), 0);
    ProcessEntry entry;
    EXPECT_FALSE(walk.First(entry));
    EXPECT_FALSE(walk.Next(entry));
}

TEST_F(FakeProcTree, PathsMatchExactly) {
    // Matching is exact and case-sensitive: a different case, a longer name or the bare name finds
    // nothing.
    EXPECT_EQ(ProcessIdsOf("/opt/z/kestrava", proc.string()), (std::vector<std::uint32_t>{7}));
    EXPECT_TRUE(ProcessIdsOf("/opt/Z/kestrava", proc.string()).empty());
    EXPECT_TRUE(ProcessIdsOf("/opt/z/kestrava2", proc.string()).empty());
    EXPECT_TRUE(ProcessIdsOf("kestrava", proc.string()).empty());
}

TEST_F(FakeProcTree, EnginesOfOneHomeAreFoundByTheirCurrentFolder) {
    const auto commandLine = [&](int pid, const std::string& text) {
        AddProcess(pid, "kestrava", "/opt/z/kestrava");
        std::ofstream(proc / std::to_string(pid) / "cmdline", std::ios::binary) << text;
    };
    using namespace std::string_literals;
    // cmdline holds arguments separated by NUL characters, and the folder is the argument after
    // -currentfolder. Process 23 has the flag with no folder after it.
    commandLine(21, "/opt/z/kestrava\0/a.avi\0-o\0/o/a.mp4\0-currentfolder\0/home/u/one/\0"s);
    commandLine(22, "/opt/z/kestrava\0/a.avi\0-currentfolder\0/home/u/two/\0"s);
    commandLine(23, "/opt/z/kestrava\0-currentfolder\0"s);
    // Process 7 has no command line at all.
    EXPECT_EQ(ProcessIdsWithFolder("/opt/z/kestrava", "/home/u/one/", proc.string()),
              (std::vector<std::uint32_t>{21}));
    EXPECT_EQ(ProcessIdsWithFolder("/opt/z/kestrava", "/home/u/two/", proc.string()),
              (std::vector<std::uint32_t>{22}));
    // A parent of an engine's folder matches nothing; the folder must be equal, not a prefix.
    EXPECT_TRUE(ProcessIdsWithFolder("/opt/z/kestrava", "/home/u/", proc.string()).empty());
}

TEST_F(FakeProcTree, TheEnginesOfOneConverterIncludeThoseOfItsSlotFolders) {
    using namespace std::string_literals;
    const auto commandLine = [&](int pid, const std::string& folder) {
        AddProcess(pid, "kestrava", "/opt/z/kestrava");
        std::ofstream(proc / std::to_string(pid) / "cmdline", std::ios::binary)
            << "/opt/z/kestrava\0/a.avi\0-currentfolder\0"s << folder << '\0';
    };
    commandLine(31, "/home/u/");
    commandLine(32, "/home/u/slot-2/");
    commandLine(33, "/home/u/slot-12/");
    commandLine(34, "/home/u/slot-/");
    commandLine(35, "/home/u/slot-2/deeper/");
    commandLine(36, "/home/u/other/");
    commandLine(37, "/home/uv/slot-2/");
    commandLine(38, "/home/u/slot-2x/");
    // Only the folder itself (31) and slot- followed by digits alone directly under it (32, 33)
    // count. No digits (34), a deeper folder (35), another name (36), a folder merely starting
    // with /home/u (37) and a trailing non-digit (38) are left out.
    EXPECT_EQ(ProcessIdsInExchange("/opt/z/kestrava", "/home/u/", proc.string()),
              (std::vector<std::uint32_t>{31, 32, 33}));
    // ProcessIdsWithFolder stays exact, so the slot folder finds only its own engine.
    EXPECT_EQ(ProcessIdsWithFolder("/opt/z/kestrava", "/home/u/slot-2/", proc.string()),
              (std::vector<std::uint32_t>{32}));
}

TEST(ProcessEnumeratorTest, MissingProcTreeWalksNothing) {
    ProcessEnumerator walk("/nonexistent/proc");
    ProcessEntry entry;
    EXPECT_FALSE(walk.First(entry));
}

TEST(ProcessEnumeratorTest, DefaultWalkFindsThisProcessByName) {
    ProcessEnumerator walk;
    ProcessEntry entry;
    bool found = false;
    for (bool more = walk.First(entry); more && !found; more = walk.Next(entry))
        found = entry.processId == static_cast<std::uint32_t>(::getpid()) && entry.imageName == "platform_tests";
    EXPECT_TRUE(found);
}

TEST(ProcessEnumeratorTest, RunningProcessIsSeenOnlyUnderItsExactPath) {
    testing_support::TempFolder folder;
    const fs::path engine = folder / "system" / "kestrava";
    testing_support::SleepingProcess running(engine);
    // A process running from the engine path is found only under that path. Another folder or a
    // different letter case in the folder or file name finds nothing.
    EXPECT_TRUE(IsProcessRunning(engine.string()));
    EXPECT_EQ(ProcessIdsOf(engine.string()), (std::vector<std::uint32_t>{static_cast<std::uint32_t>(running.Pid())}));
    EXPECT_FALSE(IsProcessRunning((folder / "elsewhere" / "kestrava").string()));
    EXPECT_FALSE(IsProcessRunning((folder / "system" / "Kestrava").string()));
    EXPECT_FALSE(IsProcessRunning((folder / "SYSTEM" / "kestrava").string()));
}

}  // namespace
