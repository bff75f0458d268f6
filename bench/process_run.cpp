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
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A probe that has not painted by then never will.
constexpr int kReportTimeoutMs = 20000;
// How often a watch that waits for a window looks whether its process has ended.
constexpr int kExitCheckMs = 50;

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

// What the process wrote to its standard error, kept in `file`.
std::string messages(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[512];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, count);
    return text.empty() ? text : ":\n" + text;
}

// A process started to be measured. What it writes to its standard error is kept in a
// temporary file and shown when it fails.
struct Spawned {
    pid_t pid = 0;
    Clock::time_point start;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors{nullptr, std::fclose};
};

// Starts `arguments` (the program first) with exactly `environment`, its standard output
// into `output`; where `ownGroup`, as the leader of a process group of its own.
std::variant<Spawned, std::string> spawn(const std::vector<std::string>& arguments,
                                         const std::vector<std::string>& environment, int output,
                                         bool ownGroup) {
    Spawned spawned;
    spawned.errors.reset(std::tmpfile());
    if (!spawned.errors) return "cannot make a temporary file";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(spawned.errors.get()), STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> variables;
    for (const std::string& variable : environment)
        variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);

    spawned.start = Clock::now();
    const int failed =
        ::posix_spawn(&spawned.pid, argv[0], &actions, &attributes, argv.data(), variables.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return "cannot start " + arguments.front();
    return spawned;
}

// Waits for the process to end: its exit status and what it used, with what it waited for.
std::variant<std::pair<int, rusage>, std::string> reap(pid_t pid, const std::string& program) {
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return "lost " + program;
    return std::pair{status, usage};
}

ProcessFigures figuresOf(const Spawned& spawned, Clock::time_point seen, const rusage& usage) {
    return ProcessFigures{
        .wallMs = std::chrono::duration<double, std::milli>(seen - spawned.start).count(),
        .cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
        .peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0,  // ru_maxrss is in KiB
    };
}

// Whether the process has ended, without reaping it: its figures are read when it is.
bool hasEnded(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

}  // namespace

std::variant<ProcessFigures, std::string> runToFirstPaint(
    const std::string& program, const std::vector<std::string>& environment) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return "cannot make a pipe";
    auto started = spawn({program}, environment, report[1], false);
    ::close(report[1]);
    if (const auto* failure = std::get_if<std::string>(&started)) {
        ::close(report[0]);
        return *failure;
    }
    const Spawned& probe = std::get<Spawned>(started);
    const bool reported = readReport(report[0]);
    const Clock::time_point painted = Clock::now();
    ::close(report[0]);
    if (!reported) ::kill(probe.pid, SIGKILL);

    const auto ended = reap(probe.pid, program);
    if (const auto* failure = std::get_if<std::string>(&ended)) return *failure;
    const auto& [status, usage] = std::get<std::pair<int, rusage>>(ended);
    if (!reported)
        return program + " ended or stalled before its window was painted" +
               messages(probe.errors.get());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return program + " failed after painting" + messages(probe.errors.get());
    return figuresOf(probe, painted, usage);
}

WindowMapWatch::WindowMapWatch() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
        error_ = "cannot connect to the X server";
        return;
    }
    static constexpr char kPidProperty[] = "_NET_WM_PID";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof kPidProperty - 1, kPidProperty),
            nullptr),
        std::free);
    if (!atom) {
        error_ = "the X server does not answer";
        return;
    }
    pidAtom_ = atom->atom;
    // Every map of a child of the root window, which a top-level window is, is reported.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
}

WindowMapWatch::~WindowMapWatch() {
    xcb_disconnect(connection_);
}

// The process that says it owns the window (_NET_WM_PID, which the toolkit sets before it
// maps a window), or -1.
int WindowMapWatch::ownerOf(xcb_window_t window) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(uint32_t)) return -1;
    return static_cast<int>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

std::variant<ProcessFigures, std::string> WindowMapWatch::runToWindowMap(
    const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
    int timeoutMs) {
    const std::string& program = arguments.front();
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    auto started = spawn(arguments, environment, nothing, true);
    ::close(nothing);
    if (const auto* failure = std::get_if<std::string>(&started)) return *failure;
    const Spawned& process = std::get<Spawned>(started);

    const Clock::time_point deadline = process.start + std::chrono::milliseconds(timeoutMs);
    pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
    std::string failure;
    Clock::time_point mapped;
    while (mapped == Clock::time_point{} && failure.empty()) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // Taken before the owner is asked for, which waits for the server's answer.
            const Clock::time_point seen = Clock::now();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !map->override_redirect &&
                mapped == Clock::time_point{} && ownerOf(map->window) == process.pid)
                mapped = seen;
            std::free(event);
        }
        if (mapped != Clock::time_point{}) break;
        if (xcb_connection_has_error(connection_))
            failure = "lost the X server";
        else if (hasEnded(process.pid))
            failure = program + " ended before its window was mapped";
        else if (Clock::now() > deadline)
            failure =
                program + " showed no window within " + std::to_string(timeoutMs / 1000) + " s";
        else
            ::poll(&wait, 1, kExitCheckMs);
    }
    ::kill(-process.pid, SIGKILL);
    const auto ended = reap(process.pid, program);
    if (const auto* lost = std::get_if<std::string>(&ended)) return *lost;
    if (!failure.empty()) return failure + messages(process.errors.get());
    return figuresOf(process, mapped, std::get<std::pair<int, rusage>>(ended).second);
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
