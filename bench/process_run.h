#pragma once

// Runs a program as a process of its own and measures it from exec to the moment a user
// sees its window: a start-up probe until its report of the first painted window, or any
// program until the X server maps its window.

#include <xcb/xcb.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace bench {

struct ProcessFigures {
    double wallMs = 0;   // from the spawn to the report, or to the map
    double cpuMs = 0;    // user and system time of the process and of what it waited for
    double peakMiB = 0;  // its peak resident memory
};

// Starts `program` with exactly `environment` ("NAME=value" entries) and waits for its report;
// the figures, or what went wrong.
std::variant<ProcessFigures, std::string> runToFirstPaint(
    const std::string& program, const std::vector<std::string>& environment);

// Watches the X server that DISPLAY names for top-level windows being mapped.
class WindowMapWatch {
  public:
    WindowMapWatch();
    ~WindowMapWatch();
    WindowMapWatch(const WindowMapWatch&) = delete;
    WindowMapWatch& operator=(const WindowMapWatch&) = delete;

    // Empty once the watch is set up, else why it is not.
    const std::string& error() const { return error_; }

    // Starts `arguments` (the program first) with exactly `environment`, in a process group of
    // its own, and waits up to `timeoutMs` for the map of a window that the process owns: it
    // may exec another program, whose window it then is. Then ends the group. The figures, or
    // what went wrong.
    std::variant<ProcessFigures, std::string> runToWindowMap(
        const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
        int timeoutMs);

  private:
    int ownerOf(xcb_window_t window);

    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    std::string error_;
};

// This process's own peak resident memory. A spawned process's peak is never reported below
// its parent's peak at the spawn (the kernel counts the address space it replaces), so the
// figures are the probe's own only while they are above this.
double ownPeakMiB();

}  // namespace bench
