/*
 * Checks that InstanceLock lets one holder per folder at a time, across processes and within one
 * process. LockHolder forks a child that takes the lock and keeps it until told to stop. This lets
 * a test hold the lock in another process and release it at a chosen moment. The lock is expected
 * to be freed when its object is destroyed, to stay separate for each folder, and not to be kept
 * by programs started while it is held.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "TempFolder.h"
#include "platform/InstanceLock.h"
#include "platform/Process.h"
#include "platform/UniqueFd.h"

using platform::InstanceLock;

namespace {

// Another process that takes the lock, tells the parent, and keeps it until
// the parent lets it go.
class LockHolder {
public:
    // The ready pipe carries the child's y or n answer. The child blocks reading release until the
    // parent closes its write end. Each side closes the pipe ends it doesn't use, so closing
    // release_ gives the child end-of-file.
    explicit LockHolder(const std::string& folder) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            InstanceLock lock;
            const char held = lock.Acquire(folder) ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            char ignored;
            (void)!::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = platform::UniqueFd(release[1]);
        char held = 'n';
        // If the child dies before answering, read returns 0 and held_ stays false.
        held_ = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }

    ~LockHolder() { End(); }

    bool Held() const { return held_; }

    // Closing release lets the child exit, and waiting for it ensures the lock is free once End
    // returns. Resetting pid_ makes the destructor's later call do nothing.
    void End() {
        if (pid_ <= 0) return;
        release_.Reset();
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool held_ = false;
    platform::UniqueFd release_;
};

TEST(InstanceLockTest, SecondProcessIsRefusedUntilTheFirstEnds) {
    testing_support::TempFolder folder;
    LockHolder first(folder.Path().string());
    ASSERT_TRUE(first.Held());

    InstanceLock second;
    EXPECT_FALSE(second.Acquire(folder.Path().string()));
    first.End();
    EXPECT_TRUE(second.Acquire(folder.Path().string()));
}

TEST(InstanceLockTest, HolderRefusesAnotherProcessAndASecondLockOfItsOwn) {
    testing_support::TempFolder folder;
    InstanceLock lock;
    ASSERT_TRUE(lock.Acquire(folder.Slash()));
    // Acquiring again with the same object succeeds, but a second object in the same process is
    // refused.
    EXPECT_TRUE(lock.Acquire(folder.Slash()));
    InstanceLock again;
    EXPECT_FALSE(again.Acquire(folder.Slash()));
    LockHolder other(folder.Path().string());
    EXPECT_FALSE(other.Held());
}

TEST(InstanceLockTest, FoldersHaveSeparateLocks) {
    testing_support::TempFolder one, two;
    InstanceLock first, second;
    EXPECT_TRUE(first.Acquire(one.Path().string()));
    EXPECT_TRUE(second.Acquire(two.Path().string()));
}

TEST(InstanceLockTest, ReleasedWhenTheObjectGoes) {
    testing_support::TempFolder folder;
    auto lock = std::make_unique<InstanceLock>();
    ASSERT_TRUE(lock->Acquire(folder.Path().string()));
    lock.reset();
    InstanceLock next;
    EXPECT_TRUE(next.Acquire(folder.Path().string()));
}

// An engine started while the lock is held must not keep it once the
// converter has let it go.
TEST(InstanceLockTest, StartedProgramsDoNotInheritTheLock) {
    testing_support::TempFolder folder;
    auto lock = std::make_unique<InstanceLock>();
    ASSERT_TRUE(lock->Acquire(folder.Path().string()));
    platform::ProcessOutcome child;
    // The child is started while the lock is held and keeps sleeping after the lock object is
    // destroyed. The next acquire can only succeed if the child did not keep the lock.
    ASSERT_TRUE(platform::StartEngine("/bin/sleep 2", false, &child));
    lock.reset();
    InstanceLock next;
    EXPECT_TRUE(next.Acquire(folder.Path().string()));
    ::kill(child.pid, SIGKILL);
}

TEST(InstanceLockTest, UnwritableFolderIsRefused) {
    InstanceLock lock;
    // A folder that doesn't exist cannot hold the lock, so Acquire fails instead of creating it.
    EXPECT_FALSE(lock.Acquire("/nonexistent/folder"));
}

}  // namespace
