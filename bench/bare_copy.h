#pragma once

// The floor of a click: a copy of the main window built of the toolkit's bare controls, which
// a click changes in the same controls, and in the same way, as the planner's click changes
// the planner's.

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace bench {

// What one control shows.
struct Shown {
    QString text;  // a label's or box's text, a button's caption, a group box's title
    bool checked = false;
    bool hidden = false;
    QStringList rows;  // a list's rows

    bool operator==(const Shown&) const = default;
};

// A window's controls in a fixed order: its children, each group box followed by its own
// children. A bare copy's controls come in the same order as those of the window copied.
std::vector<QWidget*> controlsOf(QWidget* window);

std::vector<Shown> shownBy(const std::vector<QWidget*>& controls);

// A control, by its place in the order, and what it shows after a click.
struct Change {
    size_t control;
    Shown shown;
};

std::vector<Change> changesBetween(const std::vector<Shown>& before,
                                   const std::vector<Shown>& after);

// The changes in words, counted by the kind of control and of change, e.g. "1 x QListWidget
// row text, 2 x QLineEdit text"; `before` is what the controls showed until then.
std::string describe(const std::vector<Change>& changes, const std::vector<QWidget*>& controls,
                     const std::vector<Shown>& before);

// Makes bare controls show the changes as a plain program would: only what differs is set,
// changed rows one by one, all rows anew when their number changes.
void showChanges(const std::vector<Change>& changes, const std::vector<QWidget*>& controls);

// A window of the same size, title and controls, each control of the plain Qt class it is
// (or derives from), in the same place and showing the same, its list rows of the sizes the
// window gave its rows; without the window's fonts, palettes, item delegates or handlers.
std::unique_ptr<QWidget> bareCopyOf(QWidget* window);

}  // namespace bench
