#pragma once

// Runs a start-up probe as a process of its own and measures it from exec to its report of
// the first painted window.

#include <string>
#include <variant>
#include <vector>

namespace bench {

struct ProcessFigures {
    double wallMs = 0;   // from the spawn to the report
    double cpuMs = 0;    // user and system time of the process
    double peakMiB = 0;  // its peak resident memory
};

// Starts `program` with exactly `environment` ("NAME=value" entries) and waits for its report;
// the figures, or what went wrong.
std::variant<ProcessFigures, std::string> runToFirstPaint(
    const std::string& program, const std::vector<std::string>& environment);

// This process's own peak resident memory. A spawned process's peak is never reported below
// its parent's peak at the spawn (the kernel counts the address space it replaces), so the
// figures are the probe's own only while they are above this.
double ownPeakMiB();

}  // namespace bench
