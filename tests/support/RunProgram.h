#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace quorl::test_support {

// The path of a built program: the one the build gave, unless `variable` names a copy (an
// unprivileged user cannot always reach into the build tree; run-unprivileged makes copies).
inline std::string programPath(const char* variable, const char* built)
{
    const char* copy = std::getenv(variable);
    return copy && *copy ? copy : built;
}

// The argument vector of `program` with `arguments`, as exec wants it.
inline std::vector<char*> argumentVector(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Starts `program` with `arguments`, no shell between, its standard output and error going
// to the files `out` and `err` (none: /dev/null). Gives its process id.
inline pid_t startProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& out = "/dev/null",
                          const std::string& err = "/dev/null")
{
    std::vector<char*> argv = argumentVector(program, arguments);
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

// How a program runs: what it reads on its standard input, and its environment.
struct RunOptions {
    std::string bytes;                     // given whole, then the end of the input
    bool endless = false;                  // "yyy..." without end, for as long as the program reads
    std::vector<std::string> environment;  // "NAME=value" in place of this process's own
};

// Runs `program` to its end with pipes for its standard input, output and error, and gives
// what it said. A run that has not ended after `timeoutSeconds` is killed, so that a program
// that blocks fails the test instead of hanging it.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments, const RunOptions& input = {},
                             unsigned timeoutSeconds = 30)
{
    // The program may stop reading before the input ends: that is its answer, not this one's end.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes");
    std::vector<char*> argv = argumentVector(program, arguments);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, err[1], STDERR_FILENO);
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    for (const std::string& setting : input.environment) {
        const std::string name = setting.substr(0, setting.find('=') + 1);
        std::erase_if(environment, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
        environment.push_back(setting);
    }
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (rc != 0)
        throw std::runtime_error("cannot start " + program);
    ::fcntl(in[1], F_SETFL, O_NONBLOCK);

    ProgramRun run{-1, {}, {}};
    std::string_view pending = input.bytes;
    const std::string endless(64 * 1024, 'y');
    int inFd = in[1];
    if (!input.endless && pending.empty()) {
        ::close(inFd);
        inFd = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int openOutputs = 2;
    while (openOutputs > 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
        ::poll(fds, inFd >= 0 ? 3 : 2, 100);
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[64 * 1024];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(fds[i].fd);
                (i == 0 ? out[0] : err[0]) = -1;
                --openOutputs;
            }
        }
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const std::string_view chunk = input.endless ? std::string_view(endless) : pending;
            const ssize_t wrote = ::write(inFd, chunk.data(), chunk.size());
            if (wrote < 0 && errno != EAGAIN) {
                ::close(inFd);
                inFd = -1;
            } else if (wrote > 0 && !input.endless) {
                pending.remove_prefix(static_cast<std::size_t>(wrote));
                if (pending.empty()) {
                    ::close(inFd);
                    inFd = -1;
                }
            }
        }
    }
    for (const int fd : {inFd, out[0], err[0]}) {
        if (fd >= 0)
            ::close(fd);
    }
    int status = 0;
    if (openOutputs > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        run.err += "(killed after " + std::to_string(timeoutSeconds) + " s)";
        return run;
    }
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace quorl::test_support
