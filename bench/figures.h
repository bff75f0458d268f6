#pragma once

// The samples of a run, figure by figure, and the one table that ends the run.

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// What a figure is held to.
struct Target {
    enum Kind { None, RatioAtMost, DifferenceAtMost };
    Kind kind = None;
    double limit = 0;  // a ratio, or a difference in the figure's unit
};

enum class Unit { Milliseconds, MiB };

// One row of the table: the planner's samples and, taken in the same turns, the floor's.
class Figure {
  public:
    Figure(std::string name, Unit unit, Target target);

    // One turn: the planner's sample and the floor's taken beside it.
    void addPair(double planner, double floor);
    // A sample that has no floor.
    void add(double planner);

    const std::string& name() const { return name_; }
    bool empty() const { return planner_.empty(); }
    // Each turn's ratio of the planner's sample to the floor's (difference, for memory).
    std::vector<double> turns() const;
    // The table's row: medians of the planner's and the floor's samples, the median of the
    // turns' ratios (or differences, for memory), the target and whether it holds.
    std::vector<std::string> cells() const;
    bool hasTarget() const { return target_.kind != Target::None; }
    bool holds() const;

  private:
    std::string format(double value) const;
    std::string targetText() const;

    std::string name_;
    Unit unit_;
    Target target_;
    std::vector<double> planner_;
    std::vector<double> floor_;
};

// The figures of a run, in the order they were first named. A figure stays where it is while
// others are added.
class Figures {
  public:
    // The named figure, made with `unit` and `target` the first time it is asked for.
    Figure& get(const std::string& name, Unit unit, Target target = {});
    // The named figure, or null.
    const Figure* find(const std::string& name) const;
    // The table of the figures that have samples, then a line naming the targets that do
    // not hold.
    void print(std::ostream& out) const;

  private:
    std::deque<Figure> figures_;
};

// The run's figures, filled by the benchmarks and printed at the end.
Figures& figures();

}  // namespace bench
