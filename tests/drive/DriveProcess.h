#pragma once
// The real executable in a driven session: lines written to its standard input, its answers
// read back one line at a time from its standard output (its logs go to a file of their own).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace Mirvane::test {

class DriveProcess {
public:
    // Starts `scratchworks --drive` with the extra arguments; its logs go to `logFile`.
    DriveProcess(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
        signal(SIGPIPE, SIG_IGN);  // a game that died answers nothing; the test says so
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string binary = SW_GAME_BINARY;
        std::vector<std::string> copy = {binary, "--drive"};
        copy.insert(copy.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~DriveProcess() {
        CloseInput();
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    // Sends one line and answers the next line of output ("" when none came within a minute:
    // the game is then killed, so a hung session fails the test).
    std::string Send(const std::string& line) {
        std::string text = line + "\n";
        EXPECT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        return ReadLine();
    }
    std::string ReadLine() {
        for (;;) {
            if (auto nl = pending_.find('\n'); nl != std::string::npos) {
                std::string line = pending_.substr(0, nl);
                pending_.erase(0, nl + 1);
                return line;
            }
            pollfd pfd{output_, POLLIN, 0};
            char buffer[65536];
            ssize_t n = poll(&pfd, 1, 60000) > 0 ? read(output_, buffer, sizeof buffer) : -1;
            if (n <= 0) {
                if (n < 0)
                    kill(pid_, SIGKILL);
                std::string rest;
                rest.swap(pending_);
                return rest;
            }
            pending_.append(buffer, static_cast<size_t>(n));
        }
    }
    // The end of the input, as a script that stops writing.
    void CloseInput() {
        if (input_ >= 0)
            close(input_);
        input_ = -1;
    }
    // Everything left on standard output until the game exits, then its exit status.
    int Wait(std::string* rest = nullptr) {
        CloseInput();
        std::string tail;
        for (std::string line = ReadLine(); !line.empty(); line = ReadLine())
            tail += line + "\n";
        if (rest)
            *rest = tail;
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return status;
    }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    bool waited_ = false;
};

}  // namespace Mirvane::test
