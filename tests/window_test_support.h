#pragma once

// Helpers for window tests: they drive the real widgets the way a user does.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/app_shell.h"

namespace window_test {

// A program that does not exist, so no test ever starts a real browser.
inline const QString kNoBrowser = QStringLiteral("/nonexistent/perkplanner-test-browser");

// Starts the planner as the program does; true once its main window is on screen.
inline bool start(app::AppShell& shell) {
    shell.start();
    return QTest::qWaitForWindowExposed(shell.mainWindow());
}

template <typename Control>
Control* find(const QWidget* window, const QString& name) {
    auto* control = window->findChild<Control*>(name);
    if (!control) qFatal("no control named %s", qPrintable(name));
    return control;
}

// The text a label or a number box shows.
inline QString textOf(const QWidget* window, const QString& name) {
    QWidget* control = find<QWidget>(window, name);
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    qFatal("%s shows no text", qPrintable(name));
}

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

inline void click(const QWidget* window, const QString& name) {
    click(find<QAbstractButton>(window, name));
}

inline void clickTimes(const QWidget* window, const QString& name, int times) {
    for (int i = 0; i < times; ++i) click(window, name);
}

// Clicks row `row` of a list, scrolling it into view first as a user would.
inline void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

inline void clickRow(const QWidget* window, const QString& listName, int row) {
    clickRow(find<QListWidget>(window, listName), row);
}

inline QStringList rowsOf(const QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    return rows;
}

// Texts shown by named controls.
using Texts = QMap<QString, QString>;

// The controls whose texts differ, with both texts; empty when all agree.
inline QString differences(const Texts& actual, const Texts& expected) {
    QStringList lines;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (actual.value(it.key()) != it.value()) {
            lines << QString("%1 is \"%2\", expected \"%3\"")
                         .arg(it.key(), actual.value(it.key()), it.value());
        }
    }
    return lines.join("; ");
}

// How many top-level windows bear this name.
inline int countTopLevel(const QString& name) {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) ++count;
    }
    return count;
}

// Runs `steps` inside QApplication::exec(), as the program runs its windows: only there
// does closing the last window emit lastWindowClosed and end the program.
inline void runInsideApplicationLoop(const std::function<void()>& steps) {
    QTimer::singleShot(0, qApp, [&steps] {
        steps();
        QApplication::exit(0);
    });
    QApplication::exec();
}

// The offscreen platform notes, once per showing, that it does not raise windows.
inline void expectRaiseNote() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    }
}

// Closes every top-level window, so no test inherits one from the test before it.
inline void closeAllWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows << window;
    for (const QPointer<QWidget>& window : windows) delete window.data();
}

}  // namespace window_test
