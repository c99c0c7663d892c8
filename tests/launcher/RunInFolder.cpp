#include "RunInFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "Subprocess.h"

namespace launcher_tests {

std::filesystem::path LogIn(const std::filesystem::path& folder) { return folder / "run.log"; }

int RunInFolder(const std::filesystem::path& folder, const std::vector<std::string>& argv,
                const std::map<std::string, std::string>& extraEnv) {
    // Output goes to a file, not a pipe: programs that leave helpers running
    // (Wine's server) would hold a pipe open long after they end.
    const std::string log = LogIn(folder).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const pid_t pid = testing_support::Spawn(argv, extraEnv, actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace launcher_tests
