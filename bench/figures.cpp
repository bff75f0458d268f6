/*
 * Gathers planner and floor values per named figure and prints a table of medians, with each
 * target's verdict and a closing count. Times compare by per-pair ratio and MiB by per-pair
 * difference, and the median of those decides the target.
 */
#include "bench/figures.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace bench {
namespace {

std::string printed(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A time in the unit that suits it: nanoseconds below a microsecond, microseconds below a
// millisecond.
std::string timeText(double ms) {
    // For example, 0.0004 ms prints "400.0 ns", 0.005 ms "5.00 us", 0.25 ms "250 us", 12.5 ms
    // "12.50 ms" and 250 ms "250 ms".
    if (ms < 0.001) return printed("%.1f ns", ms * 1e6);
    if (ms < 0.01) return printed("%.2f us", ms * 1e3);
    if (ms < 1) return printed("%.0f us", ms * 1e3);
    if (ms < 100) return printed("%.2f ms", ms);
    return printed("%.0f ms", ms);
}

// The columns after the first, which is as wide as the longest name.
constexpr std::array<size_t, 5> kWidths = {10, 10, 10, 16, 5};

std::string row(const std::vector<std::string>& cells, size_t nameWidth) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& cell = cells[i];
        // A cell wider than its column is not cut, only left unpadded, so the later columns shift
        // right.
        const size_t width = i == 0 ? nameWidth : kWidths[i - 1];
        const std::string padding(width > cell.size() ? width - cell.size() : 0, ' ');
        // Names and targets read from the left, numbers from the right.
        line += (i == 0 || i >= 4) ? cell + padding : padding + cell;
        if (i + 1 < cells.size()) line += "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // nth_element places the middle value with all smaller ones before it; an even count averages
    // it with the largest of those, e.g. {4, 1, 3, 2} gives 2.5. No values give 0.
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

}  // namespace

Figure::Figure(std::string name, Unit unit, Target target)
    : name_(std::move(name)), unit_(unit), target_(target) {}

// Planner and floor values are pushed together, so the i-th of each came from the same turn.
void Figure::addPair(double planner, double floor) {
    planner_.push_back(planner);
    floor_.push_back(floor);
}

void Figure::add(double planner) {
    planner_.push_back(planner);
}

std::vector<double> Figure::turns() const {
    std::vector<double> turns;
    for (size_t i = 0; i < floor_.size(); ++i) {
        // For example, 3 ms against a floor of 1.5 ms gives 2.0, and 120 MiB against 100 MiB gives
        // 20.
        turns.push_back(unit_ == Unit::MiB ? planner_[i] - floor_[i] : planner_[i] / floor_[i]);
    }
    return turns;
}

std::string Figure::format(double value) const {
    return unit_ == Unit::MiB ? printed("%.1f MiB", value) : timeText(value);
}

bool Figure::holds() const {
    switch (target_.kind) {
    case Target::RatioAtMost:
    case Target::DifferenceAtMost:
        // A target with no floor values fails; the median of the per-pair values is compared, not
        // the ratio of the medians.
        return !floor_.empty() && median(turns()) <= target_.limit;
    case Target::None:
        break;
    }
    return true;
}

std::string Figure::targetText() const {
    switch (target_.kind) {
    case Target::RatioAtMost:
        return printed("<= %.1f x floor", target_.limit);
    case Target::DifferenceAtMost:
        return printed("<= floor+%.0f MiB", target_.limit);
    case Target::None:
        break;
    }
    return "-";
}

std::vector<std::string> Figure::cells() const {
    const bool floored = !floor_.empty();
    std::string compared = "-";
    if (floored) {
        compared = unit_ == Unit::MiB ? printed("%+.1f MiB", median(turns()))
                                      : printed("%.2f x", median(turns()));
    }
    return {name_,
            format(median(planner_)),
            floored ? format(median(floor_)) : "-",
            compared,
            targetText(),
            hasTarget() ? (holds() ? "yes" : "NO") : "-"};
}

// An existing figure is returned as is, ignoring `unit` and `target`; new ones are appended, which
// sets the printing order.
Figure& Figures::get(const std::string& name, Unit unit, Target target) {
    for (Figure& figure : figures_) {
        if (figure.name() == name) return figure;
    }
    return figures_.emplace_back(name, unit, target);
}

const Figure* Figures::find(const std::string& name) const {
    for (const Figure& figure : figures_) {
        if (figure.name() == name) return &figure;
    }
    return nullptr;
}

void Figures::print(std::ostream& out) const {
    size_t nameWidth = 0;
    // The name column is sized over every figure, printed or not.
    for (const Figure& figure : figures_) nameWidth = std::max(nameWidth, figure.name().size());
    out << row({"figure", "planner", "floor", "vs floor", "target", "holds"}, nameWidth) << '\n';
    std::vector<std::string> failing;
    int targets = 0;
    for (const Figure& figure : figures_) {
        // Empty figures are left out of the table and of the target count.
        if (figure.empty()) continue;
        out << row(figure.cells(), nameWidth) << '\n';
        if (!figure.hasTarget()) continue;
        ++targets;
        if (!figure.holds()) failing.push_back(figure.name());
    }
    // For example, with three targets of which a and b fail: "1 of 3 targets hold. Not held: a;
    // b."
    out << '\n'
        << targets - static_cast<int>(failing.size()) << " of " << targets << " targets hold.";
    if (!failing.empty()) {
        out << " Not held:";
        for (size_t i = 0; i < failing.size(); ++i) out << (i == 0 ? " " : "; ") << failing[i];
        out << '.';
    }
    out << '\n';
}

Figures& figures() {
    // One table for the whole run, made on first use.
    static Figures run;
    return run;
}

}  // namespace bench
