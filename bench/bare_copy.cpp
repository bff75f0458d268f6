/*
 * Mirrors the planner's window in plain Qt controls, then measures and replays what a click
 * changes. controlsOf fixes an order, shownBy snapshots each control, changesBetween pairs two
 * snapshots by position, and showChanges sets only what differs. copyControls walks the children
 * in the same order as controlsOf, so one position names the same control in both windows.
 */
#include "bench/bare_copy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <map>

namespace bench {
namespace {

QList<QWidget*> childControls(const QWidget* container) {
    return container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// Depth first, descending only into group boxes: each group box is followed by its own children
// before its next sibling.
void collectControls(const QWidget* container, std::vector<QWidget*>& controls) {
    for (QWidget* control : childControls(container)) {
        controls.push_back(control);
        if (qobject_cast<QGroupBox*>(control)) collectControls(control, controls);
    }
}

// Controls without text, such as lists, give an empty string, so their text never counts as
// changed.
QString textOf(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    return {};
}

void setTextOf(QWidget* control, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(text);
    if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(text);
}

// Non-buttons keep checked false and non-lists keep no rows, so these fields compare equal between
// any two such snapshots.
Shown shownBy(const QWidget* control) {
    Shown shown;
    shown.text = textOf(control);
    shown.hidden = control->isHidden();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        shown.checked = button->isChecked();
    if (auto* list = qobject_cast<const QListWidget*>(control)) {
        for (int row = 0; row < list->count(); ++row) shown.rows << list->item(row)->text();
    }
    return shown;
}

// A change in the number of rows rebuilds the list, e.g. 3 rows becoming 4 adds all 4 anew;
// otherwise only rows whose text differs are set.
void showRows(QListWidget* list, const QStringList& rows) {
    if (list->count() != rows.size()) {
        list->clear();
        list->addItems(rows);
        return;
    }
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() != rows[row]) list->item(row)->setText(rows[row]);
    }
}

// Each property is set only when it differs, so a control that a step leaves alone gets no setter
// call; the check mark is left alone on buttons that are not checkable.
void show(QWidget* control, const Shown& shown) {
    if (textOf(control) != shown.text) setTextOf(control, shown.text);
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (button && button->isCheckable() && button->isChecked() != shown.checked)
        button->setChecked(shown.checked);
    if (auto* list = qobject_cast<QListWidget*>(control)) showRows(list, shown.rows);
    if (control->isHidden() != shown.hidden) control->setHidden(shown.hidden);
}

// A bare control of the plain Qt class that `source` is or derives from.
QWidget* bareLike(const QWidget* source, QWidget* parent) {
    if (qobject_cast<const QCheckBox*>(source)) return new QCheckBox(parent);
    if (qobject_cast<const QRadioButton*>(source)) return new QRadioButton(parent);
    if (qobject_cast<const QPushButton*>(source)) return new QPushButton(parent);
    if (qobject_cast<const QLabel*>(source)) return new QLabel(parent);
    if (qobject_cast<const QLineEdit*>(source)) return new QLineEdit(parent);
    if (qobject_cast<const QListWidget*>(source)) return new QListWidget(parent);
    if (qobject_cast<const QGroupBox*>(source)) return new QGroupBox(parent);
    return new QWidget(parent);
}

// Gives the copy's rows the sizes that the window's rows were given, if any, so that
// neither list measures row texts that the other does not.
void copyRowSizes(const QListWidget* from, QListWidget* to) {
    // Expects the copy to have as many rows as the source, which show() in copyControls has
    // already created.
    for (int row = 0; row < from->count(); ++row) {
        const QVariant size = from->item(row)->data(Qt::SizeHintRole);
        if (size.isValid()) to->item(row)->setSizeHint(size.toSize());
    }
}

// Geometry is copied as is, in the parent's coordinates, and show() sets text, check mark, rows
// and hidden state before the row sizes and current row, which need the rows to exist.
void copyControls(const QWidget* from, QWidget* to) {
    for (const QWidget* source : childControls(from)) {
        QWidget* copy = bareLike(source, to);
        copy->setObjectName(source->objectName());
        copy->setGeometry(source->geometry());
        copy->setEnabled(source->isEnabled());
        show(copy, shownBy(source));
        if (auto* list = qobject_cast<QListWidget*>(copy)) {
            const auto* original = qobject_cast<const QListWidget*>(source);
            copyRowSizes(original, list);
            list->setCurrentRow(original->currentRow());
        }
        if (qobject_cast<const QGroupBox*>(source)) copyControls(source, copy);
    }
}

}  // namespace

std::vector<QWidget*> controlsOf(QWidget* window) {
    std::vector<QWidget*> controls;
    collectControls(window, controls);
    return controls;
}

std::vector<Shown> shownBy(const std::vector<QWidget*>& controls) {
    std::vector<Shown> shown;
    for (const QWidget* control : controls) shown.push_back(shownBy(control));
    return shown;
}

// Indices run over `after`; `before` must be at least as long, and only controls whose snapshot
// differs are listed.
std::vector<Change> changesBetween(const std::vector<Shown>& before,
                                   const std::vector<Shown>& after) {
    std::vector<Change> changes;
    for (size_t control = 0; control < after.size(); ++control) {
        if (before[control] != after[control]) changes.push_back({control, after[control]});
    }
    return changes;
}

std::string describe(const std::vector<Change>& changes, const std::vector<QWidget*>& controls,
                     const std::vector<Shown>& before) {
    // A std::map keeps the keys sorted, so the words come out in alphabetical order, e.g.
    // QLineEdit before QListWidget, whatever the order of the changes.
    std::map<std::string, int> counts;
    for (const Change& change : changes) {
        const std::string kind = controls[change.control]->metaObject()->className();
        const Shown& was = before[change.control];
        const Shown& now = change.shown;
        if (was.text != now.text) ++counts[kind + " text"];
        if (was.checked != now.checked) ++counts[kind + " check mark"];
        if (was.hidden != now.hidden) ++counts[kind + (now.hidden ? " hidden" : " shown")];
        // The counts mirror the work showRows does: an emptied list counts once, a changed row
        // count counts every new row (2 rows becoming 5 adds 5), and an equal count counts only
        // the rows whose text differs.
        if (now.rows.isEmpty() && !was.rows.isEmpty()) {
            ++counts[kind + " emptied"];
        } else if (was.rows.size() != now.rows.size()) {
            counts[kind + " row added anew"] += static_cast<int>(now.rows.size());
        } else {
            for (qsizetype row = 0; row < now.rows.size(); ++row)
                counts[kind + " row text"] += was.rows[row] != now.rows[row] ? 1 : 0;
        }
    }
    std::string text;
    for (const auto& [what, count] : counts) {
        // A list whose rows all kept their text leaves a zero row-text count, which is skipped.
        if (count == 0) continue;
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " x " + what;
    }
    return text;
}

void showChanges(const std::vector<Change>& changes, const std::vector<QWidget*>& controls) {
    for (const Change& change : changes) show(controls[change.control], change.shown);
}

// The copy has no layout, so the copied geometries stay as set; its size is fixed to the window's
// size at the time of copying.
std::unique_ptr<QWidget> bareCopyOf(QWidget* window) {
    auto copy = std::make_unique<QWidget>();
    copy->setWindowTitle(window->windowTitle());
    copy->setFixedSize(window->size());
    copyControls(window, copy.get());
    return copy;
}

}  // namespace bench
