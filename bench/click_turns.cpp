/*
 * Times the planner's window against its bare copy. start() shows both, parks the pointer, and has
 * recordChanges click the cycle once on the planner, storing each step's changes and connecting
 * the copy's buttons to replay them through copyStep_. click() then times one step on either side,
 * and PaintWatch tells whether every visible changed control was painted.
 */
#include "bench/click_turns.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <chrono>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A missing name aborts the run, since the buttons are indexed one per step.
QAbstractButton* buttonOf(const QWidget* window, const QString& name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    if (!button) qFatal("no button named %s", qPrintable(name));
    return button;
}

// Where a user clicks a control: a button's centre, a check or option box's own click area.
QPoint clickPoint(QAbstractButton* button) {
    const bool box = qobject_cast<QCheckBox*>(button) != nullptr;
    if (!box && !qobject_cast<QRadioButton*>(button)) return button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    const auto element = box ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
    return button->style()->subElementRect(element, &option, button).center();
}

// When painted, the clock covers the mouse click and settle(); otherwise it covers click() alone,
// and settle() runs after the clock stops, so the queued repaints neither count nor spill into the
// next click.
double timedClick(QAbstractButton* button, bool painted) {
    const QPoint where = clickPoint(button);
    const Clock::time_point start = Clock::now();
    if (painted) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
        settle();
    } else {
        button->click();
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!painted) settle();
    return ms;
}

}  // namespace

std::string pointText(QPoint point) {
    return "(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")";
}

// Processes pending events for at most 1000 ms.
void settle() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

// Scroll areas paint their content in the viewport, so the filter goes there.
QObject* PaintWatch::watch(QWidget* control) {
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    QWidget* painted = area ? area->viewport() : control;
    painted->installEventFilter(this);
    return painted;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) painted_.insert(watched);
    return false;
}

std::string ClicksInTurns::start() {
    // The planner is shown and prepared before the copy is made, so the copy starts from the
    // prepared state; the copy sits 16 px right of the planner's frame.
    window_.move(0, 0);
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_)) return "the planner's window was not shown";
    if (std::string failure = cycle_.prepare(window_); !failure.empty()) return failure;
    settle();
    copy_ = bareCopyOf(&window_);
    copy_->move(window_.frameGeometry().right() + 16, 0);
    copy_->show();
    if (!QTest::qWaitForWindowExposed(copy_.get())) return "the bare copy was not shown";
    // The pointer rests at x 0, 40 px below the lower of the two frames.
    pointerRest_ = {
        0, std::max(window_.frameGeometry().bottom(), copy_->frameGeometry().bottom()) + 40};
    QCursor::setPos(pointerRest_);
    settle();
    if (std::string failure = pointerAway(); !failure.empty()) return failure;
    sides_[Planner] = sideOf(&window_);
    sides_[BareCopy] = sideOf(copy_.get());
    // recordChanges needs both sides, and the painted warm-up needs the repaint lists it fills.
    if (std::string failure = recordChanges(); !failure.empty()) return failure;
    for (const Window window : {Planner, BareCopy}) {
        for (size_t step = 0; step < cycle_.steps.size(); ++step) {
            if (!click(window, step, true)) return "a changed control was not painted";
        }
    }
    start_ = shownBy(sides_[Planner].controls);
    return {};
}

std::optional<double> ClicksInTurns::click(Window window, size_t step, bool painted) {
    const Side& side = sides_[window];
    // The copy's buttons read copyStep_ to know which step's changes to show; for the planner it
    // is unused.
    copyStep_ = step;
    // Cleared first, so only this click's paints count.
    watch_.clear();
    const double ms = timedClick(side.buttons[step], painted);
    if (painted) {
        for (QObject* control : side.repaint[step]) {
            if (!watch_.painted(control)) return std::nullopt;
        }
    }
    return ms;
}

std::string ClicksInTurns::pointerAway() const {
    const QPoint at = QCursor::pos();
    if (at == pointerRest_ && !window_.frameGeometry().contains(at) &&
        !copy_->frameGeometry().contains(at))
        return {};
    return "the pointer is at " + pointText(at) + ", not at " + pointText(pointerRest_) +
           " below both windows";
}

bool ClicksInTurns::backAtStart() const {
    // Both sides are compared with the planner's start state, which holds for the copy because
    // recordChanges checked that it shows the same after every step.
    return shownBy(sides_[Planner].controls) == start_ &&
           shownBy(sides_[BareCopy].controls) == start_;
}

ClicksInTurns::Side ClicksInTurns::sideOf(QWidget* window) const {
    Side side{controlsOf(window), {}, {}};
    for (const Step& step : cycle_.steps) side.buttons.push_back(buttonOf(window, step.control));
    return side;
}

// Clicks the cycle once through on the planner's window, noting what each click changes, and
// each time the same button of the copy, which is connected to make those changes; notes
// which controls each click must have painted. Returns what went wrong, if anything.
std::string ClicksInTurns::recordChanges() {
    Side& planner = sides_[Planner];
    Side& copy = sides_[BareCopy];
    if (planner.controls.size() != copy.controls.size()) return "the bare copy lacks controls";
    // A set, so that a button used by several steps gets one connection and one replay per click.
    for (QAbstractButton* button : std::set(copy.buttons.begin(), copy.buttons.end())) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, &copy] { showChanges(changes_[copyStep_], copy.controls); });
    }
    const std::vector<Shown> first = shownBy(planner.controls);
    std::vector<Shown> before = first;
    for (size_t step = 0; step < cycle_.steps.size(); ++step) {
        const std::string name = cycle_.steps[step].control;
        planner.buttons[step]->click();
        settle();
        const std::vector<Shown> after = shownBy(planner.controls);
        changes_.push_back(changesBetween(before, after));
        if (changes_.back().empty()) return "a click on " + name + " changed nothing";
        copyStep_ = step;
        copy.buttons[step]->click();
        settle();
        // After every step, the copy's replayed changes must leave it showing exactly the
        // planner's snapshot.
        if (shownBy(copy.controls) != after)
            return "the bare copy does not show what the planner shows after " + name;
        // Both sides get one repaint list per step, in step order.
        for (Side* side : {&planner, &copy}) noteRepaints(*side, changes_.back());
        descriptions_.push_back(describe(changes_.back(), planner.controls, before));
        before = after;
    }
    if (before != first) return "the clicks do not bring the window back to where it was";
    return {};
}

void ClicksInTurns::noteRepaints(Side& side, const std::vector<Change>& changes) {
    std::vector<QObject*>& repaint = side.repaint.emplace_back();
    for (const Change& change : changes) {
        QWidget* control = side.controls[change.control];
        QObject* watched = watch_.watch(control);
        // A control that is not visible after the click is watched but not required to paint.
        if (control->isVisible()) repaint.push_back(watched);
    }
}

}  // namespace bench
