#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace quorl::testing {

// Starts `program` with `arguments`, no shell between, its standard output and error going
// to the files `out` and `err` (none: /dev/null). Gives its process id.
inline pid_t startProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& out = "/dev/null",
                          const std::string& err = "/dev/null")
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

struct ProgramRun {
    int status;  // the exit status; -1 when it was killed for taking too long or by a signal
    std::string out;
    std::string err;
};

// Runs `program` to its end and gives what it said. A run that has not ended after
// `timeoutSeconds` is killed, so that a program that blocks fails the test instead of
// hanging it.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments, unsigned timeoutSeconds = 30)
{
    const TempDir scratch;
    const pid_t pid = startProgram(program, arguments, (scratch / "out").string(), (scratch / "err").string());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return {-1, readBytes(scratch / "out"), readBytes(scratch / "err") + "(killed after " + std::to_string(timeoutSeconds) + " s)"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(scratch / "out"), readBytes(scratch / "err")};
}

}  // namespace quorl::testing
