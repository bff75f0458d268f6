#pragma once

// The window tests' fixture and helpers: they drive the real widgets the way a user does.
//
// A helper that cannot do its part (a control that is not there, a row past the end of a
// list) fails the test at the line that called it and hands back nothing: a null control,
// an empty text, no click. The test then stops at its next check, or returns at once where
// it needs the control itself (`if (!list) return;`); the test functions after it still run.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "panel_fields.h"

namespace window_test {

// A program that does not exist, so no test ever starts a real browser.
inline const QString kNoBrowser = QStringLiteral("/nonexistent/perkplanner-test-browser");

// Every warning but the offscreen platform's notes on window operations that it does not
// carry out (raising a window, passing on size hints).
inline const QRegularExpression kWarningsButPlatformNotes("^(?!This plugin does not support ).*");

// The base of every window test class: each test function starts with the planner started
// as the program starts it, its main window on screen, and ends with every window closed.
class WindowTest : public QObject {
    Q_OBJECT
  protected:
    // Warnings that match `failingWarnings` fail the test.
    explicit WindowTest(QRegularExpression failingWarnings = QRegularExpression(".*"));

    app::AppShell& shell() { return *shell_; }
    QWidget* mainWindow() const { return shell_->mainWindow(); }

  private slots:
    void init();
    void cleanup();

  private:
    QRegularExpression failingWarnings_;
    std::unique_ptr<app::AppShell> shell_;
};

// The line of a test that called a helper: as a helper's default argument, it takes the
// place of the call. (Clang 14 has no std::source_location.)
struct Where {
    explicit Where(const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : file(file), line(line) {}
    const char* file;
    int line;
};

// Fails the running test at `where`, the line of the test that called the helper.
inline void fail(const QString& message, Where where) {
    QTest::qFail(qPrintable(message), where.file, where.line);
}

// The control of `window` named `name`; none, and the test fails, when it has no such
// control of that type.
template <typename Control>
Control* find(const QWidget* window, const QString& name, Where where = Where()) {
    Control* control = window ? window->findChild<Control*>(name) : nullptr;
    if (!control) {
        fail(QString("no %1 named %2").arg(Control::staticMetaObject.className(), name), where);
    }
    return control;
}

// The text a label or a number box shows.
QString textOf(const QWidget* window, const QString& name, Where where = Where());

// Whether the named control is visible on screen; whether the named button is checked.
bool isShown(const QWidget* window, const QString& name, Where where = Where());
bool isChecked(const QWidget* window, const QString& name, Where where = Where());

// Clicks a button, check box or option button where a user would: on its caption or box.
inline void click(QAbstractButton* button) {
    QPoint where = button->rect().center();
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement element = qobject_cast<QCheckBox*>(button)
                                               ? QStyle::SE_CheckBoxClickRect
                                               : QStyle::SE_RadioButtonClickRect;
        where = button->style()->subElementRect(element, &option, button).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

inline void click(const QWidget* window, const QString& name, Where where = Where()) {
    if (QAbstractButton* button = find<QAbstractButton>(window, name, where)) click(button);
}

void clickTimes(const QWidget* window, const QString& name, int times, Where where = Where());

// Clicks row `row` of a list, scrolling it into view first as a user would.
void clickRow(QListWidget* list, int row, Where where = Where());
void clickRow(const QWidget* window, const QString& listName, int row, Where where = Where());

QStringList rowsOf(const QListWidget* list);
QStringList rowsOf(const QWidget* window, const QString& listName, Where where = Where());

// What a window shows of its named controls, by key: a label's, box's or button's text or a
// frame's caption under the control's name ("Text1"); the rows of a list under "List1[0]",
// "List1[1]" and so on, the rank that a perk row holds under "List1[0] rank", and the
// selected rows under "List1 selected"; and "yes" or "no" under "Frame2 hidden",
// "Text0 disabled" and, for buttons that can be checked, "Option1 checked". A name that
// more than one control bears is numbered from its second control on: "Labels#2".
using Snapshot = QMap<QString, QString>;
Snapshot snapshot(const QWidget* window);

// The names of the main window's numbers: the pool, each attribute's value, free perk points
// and rank box, the attribute bonuses, the derived values and their bonuses.
QStringList numberNames();

// Names from the shared test headers, as Qt strings.
QStringList toQStrings(const std::vector<std::string>& names);

// The entries of `all` under `keys`; a key that `all` lacks stays out.
Snapshot only(const Snapshot& all, const QStringList& keys);

// How `after` differs from `before`: one line per key, "Text1: 1 -> 2", "Frame2 hidden:
// yes -> no", with "(none)" for a missing entry; sorted and joined by "; ", empty when
// nothing differs.
QString changesBetween(const Snapshot& before, const Snapshot& after);

// Change lines as changesBetween() writes them, for comparing with its result.
QString changeList(QStringList lines);

// How many top-level windows bear this object name ("Form2").
int countTopLevelNamed(const QString& name);

// Runs `steps` inside QApplication::exec(), as the program runs its windows: only there
// does closing the last window emit lastWindowClosed and end the program.
void runInsideApplicationLoop(const std::function<void()>& steps);

// Delivers every event posted so far (deferred deletions included) and returns true once
// it has: a queued call posted now runs after all of them.
bool deliverPostedEvents();

// The offscreen platform notes, once per showing, that it does not raise windows.
void expectRaiseNote();

}  // namespace window_test
