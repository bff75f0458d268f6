#include "bench/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A probe that has not painted by then never will.
constexpr int kReportTimeoutMs = 20000;

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Reads the probe's report from `pipe`: true once its line has come, false at the end of its
// output or after the timeout.
bool readReport(int pipe) {
    std::string received;
    char buffer[64];
    pollfd wait{pipe, POLLIN, 0};
    while (received.find('\n') == std::string::npos) {
        if (::poll(&wait, 1, kReportTimeoutMs) != 1) return false;
        const ssize_t count = ::read(pipe, buffer, sizeof buffer);
        if (count <= 0) return false;
        received.append(buffer, static_cast<size_t>(count));
    }
    return received == "painted\n";
}

// What the probe wrote to its standard error, kept in `file`.
std::string messages(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[512];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, count);
    return text.empty() ? text : ":\n" + text;
}

}  // namespace

std::variant<ProcessFigures, std::string> runToFirstPaint(
    const std::string& program, const std::vector<std::string>& environment) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return "cannot make a pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
    // The toolkit's notes are shown only when the probe fails.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), std::fclose);
    if (!errors) return "cannot make a temporary file";
    posix_spawn_file_actions_adddup2(&actions, fileno(errors.get()), STDERR_FILENO);
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> variables;
    for (const std::string& variable : environment)
        variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(),
                                      variables.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    if (spawned != 0) {
        ::close(report[0]);
        return "cannot start " + program;
    }
    const bool reported = readReport(report[0]);
    const Clock::time_point painted = Clock::now();
    ::close(report[0]);
    if (!reported) ::kill(child, SIGKILL);

    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) return "lost " + program;
    if (!reported)
        return program + " ended or stalled before its window was painted" + messages(errors.get());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return program + " failed after painting" + messages(errors.get());
    return ProcessFigures{
        .wallMs = std::chrono::duration<double, std::milli>(painted - start).count(),
        .cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
        .peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0,  // ru_maxrss is in KiB
    };
}

double ownPeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
    }
    return 0;
}

}  // namespace bench
