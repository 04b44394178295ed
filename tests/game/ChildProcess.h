#pragma once
// Runs the real game executable as a player's machine would, its output read back.
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace sw::test {

struct Child {
    pid_t pid = 0;
    int output = -1;  // the child's stdout and stderr, merged
};

inline Child Spawn(const std::vector<std::string>& args) {
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    std::string binary = SW_GAME_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Child c;
    EXPECT_EQ(posix_spawn(&c.pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    c.output = pipeFds[0];
    return c;
}

// Reads the child's output until `marker` shows up, the child ends, or ten minutes pass (then
// the child is killed and the test says so, so a hung game fails the test instead of CI). The
// limit is on the whole read, not on silence: a long headless run prints nothing between its
// start and its summary, and on a loaded machine that quiet stretch can last well over a minute.
inline std::string ReadUntil(const Child& c, const std::string& marker) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::minutes(10);
    std::string seen;
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd pfd{c.output, POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&pfd, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            kill(c.pid, SIGKILL);
            ADD_FAILURE() << "the game was still running after ten minutes and was killed";
            break;
        }
        ssize_t n = read(c.output, buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<size_t>(n));
        if (!marker.empty() && seen.find(marker) != std::string::npos)
            break;
    }
    return seen;
}

inline int Wait(const Child& c) {
    int status = 0;
    waitpid(c.pid, &status, 0);
    close(c.output);
    return status;
}

}  // namespace sw::test
