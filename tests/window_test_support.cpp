/*
 * Supports the window tests. A fixture starts a fresh app shell before each test, and after it
 * destroys the shell and deletes every top-level window left. Helpers find controls by name to
 * read, click and list them. Snapshots map each named control's text, visibility, enabled and
 * checked state, and list rows, to keys, so that changesBetween can report what a step changed as
 * sorted lines. The last helpers run steps inside the event loop and wait until queued events are
 * delivered.
 */
#include "window_test_support.h"

#include <QGroupBox>
#include <QTimer>
#include <optional>

namespace window_test {
namespace {

// Closes every top-level window, so no test inherits one from the test before it.
void closeAllWindows() {
    // Guarded pointers, because deleting one window can delete others it owns; those turn null and
    // deleting null does nothing, so no window is deleted twice.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows << window;
    for (const QPointer<QWidget>& window : windows) delete window.data();
}

QString yesNo(bool yes) {
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

// The text that a control shows, for the kinds of control that show one.
std::optional<QString> shownText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    return std::nullopt;
}

// Each row goes under its own key, such as "List1[0]", with its rank from Qt::UserRole when set;
// the selected rows go as indexes joined by commas, such as "0,2", or an empty string when none is
// selected.
void addRows(Snapshot& entries, const QString& key, const QListWidget* list) {
    QStringList selected;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QString rowKey = QString("%1[%2]").arg(key).arg(row);
        entries[rowKey] = item->text();
        const QVariant rank = item->data(Qt::UserRole);
        if (rank.isValid()) entries[rowKey + " rank"] = rank.toString();
        if (item->isSelected()) selected << QString::number(row);
    }
    entries[key + " selected"] = selected.join(',');
}

}  // namespace

// Warnings matching this pattern fail the test that emits them, from init() on.
WindowTest::WindowTest(QRegularExpression failingWarnings)
    : failingWarnings_(std::move(failingWarnings)) {}

void WindowTest::init() {
    QTest::failOnWarning(failingWarnings_);
    shell_ = std::make_unique<app::AppShell>(kNoBrowser);
    shell_->start();
    if (!QTest::qWaitForWindowExposed(shell_->mainWindow())) {
        cleanup();  // Qt Test skips cleanup() after an init() that failed
        QFAIL("the main window was not shown");
    }
}

void WindowTest::cleanup() {
    // The shell goes first; what is still open afterwards is deleted by closeAllWindows.
    shell_.reset();
    closeAllWindows();
}

// Only labels and number boxes count here; any other control that is found is a failure. Either
// way an empty string comes back.
QString textOf(const QWidget* window, const QString& name, Where where) {
    const QWidget* control = find<QWidget>(window, name, where);
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (control) fail(name + " shows no text", where);
    return QString();
}

bool isShown(const QWidget* window, const QString& name, Where where) {
    const QWidget* control = find<QWidget>(window, name, where);
    return control && control->isVisible();
}

bool isChecked(const QWidget* window, const QString& name, Where where) {
    const QAbstractButton* button = find<QAbstractButton>(window, name, where);
    return button && button->isChecked();
}

void clickTimes(const QWidget* window, const QString& name, int times, Where where) {
    QAbstractButton* button = find<QAbstractButton>(window, name, where);
    for (int i = 0; button && i < times; ++i) click(button);
}

void clickRow(QListWidget* list, int row, Where where) {
    if (!list) return;
    QListWidgetItem* item = list->item(row);
    if (!item) {
        fail(QString("%1 has no row %2").arg(list->objectName()).arg(row), where);
        return;
    }
    // Scrolled into view first, so that the centre of the row's rectangle lies inside the viewport
    // and the click lands on the row.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

void clickRow(const QWidget* window, const QString& listName, int row, Where where) {
    clickRow(find<QListWidget>(window, listName, where), row, where);
}

QStringList rowsOf(const QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    return rows;
}

QStringList rowsOf(const QWidget* window, const QString& listName, Where where) {
    const QListWidget* list = find<QListWidget>(window, listName, where);
    return list ? rowsOf(list) : QStringList();
}

Snapshot snapshot(const QWidget* window) {
    Snapshot entries;
    if (!window) return entries;
    QMap<QString, int> bearers;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        // Controls with one name are counted in findChildren order: the first keeps the name, the
        // second becomes "Name#2". Unnamed controls and the toolkit's own "qt_" parts were skipped
        // above.
        const int bearer = ++bearers[name];
        const QString key = bearer == 1 ? name : QString("%1#%2").arg(name).arg(bearer);

        if (auto* list = qobject_cast<const QListWidget*>(control)) addRows(entries, key, list);
        if (const std::optional<QString> text = shownText(control)) entries[key] = *text;
        entries[key + " hidden"] = yesNo(control->isHidden());
        entries[key + " disabled"] = yesNo(!control->isEnabled());
        auto* button = qobject_cast<const QAbstractButton*>(control);
        if (button && button->isCheckable()) entries[key + " checked"] = yesNo(button->isChecked());
    }
    return entries;
}

// Text0, then Text1 to Text7, Text01 to Text07 and Text11 to Text17, 22 names, followed by the
// panel's label names.
QStringList numberNames() {
    QStringList names{"Text0"};
    for (int c = 1; c <= 7; ++c) {
        names << QString("Text%1").arg(c) << QString("Text0%1").arg(c) << QString("Text1%1").arg(c);
    }
    return names + toQStrings(panel::labelNames());
}

Snapshot only(const Snapshot& all, const QStringList& keys) {
    Snapshot picked;
    for (const QString& key : keys) {
        if (all.contains(key)) picked[key] = all[key];
    }
    return picked;
}

QString changesBetween(const Snapshot& before, const Snapshot& after) {
    const auto entry = [](const Snapshot& snapshot, const QString& key) {
        return snapshot.contains(key) ? snapshot[key] : QStringLiteral("(none)");
    };
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    QStringList lines;
    for (const QString& key : keys) {
        const QString was = entry(before, key);
        const QString is = entry(after, key);
        // The second test catches a key present on one side only whose value is literally
        // "(none)", which the text comparison alone would miss.
        if (was != is || before.contains(key) != after.contains(key)) {
            lines << key + ": " + was + " -> " + is;
        }
    }
    return changeList(lines);
}

QString changeList(QStringList lines) {
    lines.sort();
    return lines.join("; ");
}

QStringList toQStrings(const std::vector<std::string>& names) {
    QStringList labels;
    for (const std::string& name : names) labels << QString::fromStdString(name);
    return labels;
}

int countTopLevelNamed(const QString& name) {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) ++count;
    }
    return count;
}

void runInsideApplicationLoop(const std::function<void()>& steps) {
    // Runs once the loop is running and then ends it. Capturing steps by reference holds, since
    // exec() returns only after the exit.
    QTimer::singleShot(0, qApp, [&steps] {
        steps();
        QApplication::exit(0);
    });
    QApplication::exec();
}

bool deliverPostedEvents() {
    bool delivered = false;
    QMetaObject::invokeMethod(
        qApp, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&delivered] { return delivered; });
}

void expectRaiseNote() {
    // The offscreen platform warns on raise(). Marking the message as ignored keeps it from
    // failing the test, but Qt Test then fails the test if it never comes, so call this only
    // before a raise() that surely happens.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    }
}

}  // namespace window_test
