#pragma once

// The planner's main window and a bare copy of it (bare_copy.h), clicked in turns through the
// same cycle of clicks, each click timed with or without its painting.

#include <QObject>
#include <QPoint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/links_config.h"
#include "bench/bare_copy.h"
#include "planner/main_window.h"

class QAbstractButton;

namespace bench {

// Lets the event loop deliver everything a click or a showing queued: posted events, the
// item views' zero-timer layouts, and the paints and backing store flushes they request.
void settle();

// "(x, y)".
std::string pointText(QPoint point);

// One click of a cycle.
struct Step {
    const char* control;  // the name of the button, box or option clicked
    const char* figure;   // the table's name for this click
    // The model's part of the click, on a copy of the window's model; false when the model
    // refuses it. Null when the click does no work in the model.
    bool (*model)(planner::BuildModel&);
};

// Clicks that bring the window back to where they started, so that every cycle starts from
// the same state; `prepare` brings the window there first and returns what went wrong, if
// anything.
struct Cycle {
    const char* name;  // the table's name for the model's part of all its clicks
    std::string (*prepare)(planner::MainWindow&);
    std::vector<Step> steps;
};

// Records which of the watched controls were painted.
class PaintWatch : public QObject {
    Q_OBJECT
  public:
    // Watches the control, or for a list the viewport its rows are painted in; returns what
    // is watched.
    QObject* watch(QWidget* control);
    void clear() { painted_.clear(); }
    bool painted(QObject* watched) const { return painted_.contains(watched); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::set<QObject*> painted_;
};

class ClicksInTurns {
  public:
    enum Window { Planner, BareCopy };

    explicit ClicksInTurns(const Cycle& cycle) : cycle_(cycle), window_(app::kStreamPageAddress) {}

    // Shows and prepares the planner's window, shows its bare copy beside it, moves the
    // pointer out of both, clicks the cycle once through on both to learn what each click
    // changes, then once more painted to warm them up. Returns what went wrong, if anything.
    std::string start();

    // What is wrong when the pointer is not where start() left it, below both windows: a
    // window under the pointer is asked where it is whenever a control under it is shown or
    // hidden, and its controls repaint as the pointer enters and leaves them.
    std::string pointerAway() const;
    QPoint pointerRest() const { return pointerRest_; }

    // What each click of the cycle changes, in words (see describe()).
    const std::vector<std::string>& changes() const { return descriptions_; }

    // The time of one click of the cycle on `window`: `painted`, a mouse click and the event
    // processing until it is painted; otherwise the button's click(), which runs the handlers
    // and leaves the repaints posted (they are then let through untimed). Nothing when a
    // control that the click changed was not painted.
    std::optional<double> click(Window window, size_t step, bool painted);

    // True when both windows show what they showed after start().
    bool backAtStart() const;

  private:
    // One of the two windows.
    struct Side {
        std::vector<QWidget*> controls;
        std::vector<QAbstractButton*> buttons;       // by step
        std::vector<std::vector<QObject*>> repaint;  // by step: what must be painted after it
    };

    Side sideOf(QWidget* window) const;
    std::string recordChanges();
    void noteRepaints(Side& side, const std::vector<Change>& changes);

    const Cycle& cycle_;
    planner::MainWindow window_;
    std::unique_ptr<QWidget> copy_;
    Side sides_[2];
    std::vector<std::vector<Change>> changes_;  // by step
    std::vector<std::string> descriptions_;     // by step
    size_t copyStep_ = 0;                       // the step that the copy's next click makes
    PaintWatch watch_;
    std::vector<Shown> start_;
    QPoint pointerRest_;
};

}  // namespace bench
