// The main window through its real widgets: start texts, the attribute panel's steps, the
// focus order, page switching, reset, the sponsor window and the web links.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/links_config.h"
#include "app/web_links.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

const QStringList kAttributeValueBoxes = {"Text1", "Text2", "Text3", "Text4",
                                          "Text5", "Text6", "Text7"};
const QStringList kFreePointBoxes = {"Text01", "Text02", "Text03", "Text04",
                                     "Text05", "Text06", "Text07"};
const QStringList kRankBoxes = {"Text11", "Text12", "Text13", "Text14",
                                "Text15", "Text16", "Text17"};

// The 22 number boxes that the window disables when it is created.
QStringList numberBoxes() {
    return QStringList{"Text0"} + kAttributeValueBoxes + kFreePointBoxes + kRankBoxes;
}

// The 28 attribute bonus labels and the 9 derived-value bonus labels.
QStringList bonusLabels() {
    QStringList labels;
    for (const char* letter : {"s", "p", "e", "c", "i", "a", "l"})
        for (int column = 1; column <= 4; ++column)
            labels << QString("Label%1%2").arg(letter).arg(column);
    for (const char* stat : {"fz", "hp", "ap"})
        for (int column = 2; column <= 4; ++column)
            labels << QString("Label%1%2").arg(stat).arg(column);
    return labels;
}

QList<QMessageBox*> messageBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window)) boxes << box;
    return boxes;
}

// What a user can see of one named control.
struct ControlState {
    QString name;
    QString text;
    bool hidden = false;
    bool enabled = true;
    bool checked = false;
};

QString shownText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    if (auto* list = qobject_cast<const QListWidget*>(control)) {
        QStringList selected;
        for (QListWidgetItem* item : list->selectedItems())
            selected << QString::number(list->row(item));
        return "[" + rowsOf(list).join(" | ") + "] selected: " + selected.join(",");
    }
    return QString();
}

// Every named control of a window, in a fixed order.
QList<ControlState> statesOf(const QWidget* window) {
    QList<ControlState> states;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        states.append({name, shownText(control), control->isHidden(), control->isEnabled(),
                       button && button->isChecked()});
    }
    return states;
}

QString onOff(bool on, const char* yes, const char* no) {
    return QString::fromLatin1(on ? yes : no);
}

// The differences between two states of the same window, as sorted lines such as
// "Text1: 1 -> 2" or "Frame2: hidden -> shown".
QStringList changesBetween(const QList<ControlState>& before, const QList<ControlState>& after) {
    if (before.size() != after.size()) return {"controls were added or removed"};
    QStringList changes;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const ControlState& was = before[i];
        const ControlState& is = after[i];
        if (was.name != is.name) return {"controls were reordered"};
        if (was.text != is.text) changes << was.name + ": " + was.text + " -> " + is.text;
        if (was.hidden != is.hidden)
            changes << was.name + ": " + onOff(was.hidden, "hidden", "shown") + " -> " +
                           onOff(is.hidden, "hidden", "shown");
        if (was.enabled != is.enabled)
            changes << was.name + ": " + onOff(was.enabled, "enabled", "disabled") + " -> " +
                           onOff(is.enabled, "enabled", "disabled");
        if (was.checked != is.checked)
            changes << was.name + ": " + onOff(was.checked, "checked", "unchecked") + " -> " +
                           onOff(is.checked, "checked", "unchecked");
    }
    changes.sort();
    return changes;
}

QStringList sorted(QStringList lines) {
    lines.sort();
    return lines;
}

// Takes one rank of S perk 0, so the summary page has a line, and switches one mutation on.
void changeTheBuild(QWidget* window) {
    click(window, "Command1p");
    clickRow(window, "List1", 0);
    click(window, "Command11p");
    click(window, "Option2");
    click(window, "Check1");
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // Every warning fails, except the offscreen platform's notes on window operations
        // that it does not carry out (raising a window, passing on size hints).
        QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support ).*"));
    }
    void cleanup() { closeAllWindows(); }

    void startShowsStartTexts() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        for (const QString& box : kAttributeValueBoxes) QCOMPARE(textOf(window, box), "1");
        QCOMPARE(textOf(window, "Text0"), "49");
        for (const QString& box : kFreePointBoxes) QCOMPARE(textOf(window, box), "1");
        for (const QString& box : kRankBoxes) QCOMPARE(textOf(window, box), "0");
        QCOMPARE(textOf(window, "Labelfz"), "155");
        QCOMPARE(textOf(window, "Labelhp"), "250");
        QCOMPARE(textOf(window, "Labelap"), "105");
        const QStringList bonuses = bonusLabels();
        QCOMPARE(bonuses.size(), 37);
        for (const QString& label : bonuses) QCOMPARE(textOf(window, label), "+0");
    }

    void startShowsThePerksPageWithTheNumberBoxesDisabled() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        QVERIFY(find<QRadioButton>(window, "Option1")->isChecked());
        QVERIFY(!find<QRadioButton>(window, "Option2")->isChecked());
        QVERIFY(!find<QRadioButton>(window, "Option3")->isChecked());
        QVERIFY(find<QGroupBox>(window, "Frame1")->isVisible());
        QVERIFY(!find<QGroupBox>(window, "Frame2")->isVisible());
        QVERIFY(!find<QGroupBox>(window, "Frame3")->isVisible());
        QCOMPARE(find<QListWidget>(window, "List8")->count(), 0);

        const QStringList boxes = numberBoxes();
        QCOMPARE(boxes.size(), 22);
        for (const QString& box : boxes) {
            QVERIFY2(!find<QLineEdit>(window, box)->isEnabled(), qPrintable(box));
        }
        // No secondary window is created at start.
        QVERIFY(!shell.sponsorWindow());
        QVERIFY(!shell.effectWindow());
        QCOMPARE(countTopLevel("Form2"), 0);
        QCOMPARE(countTopLevel("Form3"), 0);
    }

    void windowHasItsCaptionSizeAndNoticeFont() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        QCOMPARE(window->objectName(), "Form1");
        QCOMPARE(window->windowTitle(), "Vostrel属性Perk加点模拟器v1.1.10（正式版）");
        QCOMPARE(window->size(), QSize(1069, 605));

        auto* notice = find<QLabel>(window, "Label8");
        QCOMPARE(notice->text(), "【Ostrand】全体成员荣誉发行！");
        QVERIFY(notice->font().bold());
        QVERIFY(notice->font().italic());
        QCOMPARE(notice->font().pointSizeF(), 10.5);
        // The notice is the only control with a font of its own.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control == notice) continue;
            QVERIFY2(!control->testAttribute(Qt::WA_SetFont), qPrintable(control->objectName()));
        }
    }

    void focusStartsOnTheStrengthStepDownButton() {
        app::AppShell shell(kNoBrowser);
        shell.start();
        QWidget* window = shell.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(window, "Command1m"));
    }

    void tabRunsThroughTheAttributeButtons() {
        app::AppShell shell(kNoBrowser);
        shell.start();
        QWidget* window = shell.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        const QStringList expected = {"Command1m", "Command7m", "Command6m", "Command5m",
                                      "Command4m", "Command3m", "Command2m", "Command1p",
                                      "Command7p", "Command6p", "Command5p", "Command4p",
                                      "Command3p", "Command2p"};
        QStringList visited;
        QVERIFY(QApplication::focusWidget());
        visited << QApplication::focusWidget()->objectName();
        for (qsizetype press = 1; press < expected.size(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget());
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void stepUpFromStart_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("S") << "Command1p"
                           << QStringList{"Text1: 1 -> 2", "Text0: 49 -> 48", "Text01: 1 -> 2",
                                          "Labelfz: 155 -> 160"};
        QTest::newRow("P") << "Command2p"
                           << QStringList{"Text2: 1 -> 2", "Text0: 49 -> 48", "Text02: 1 -> 2"};
        QTest::newRow("E") << "Command3p"
                           << QStringList{"Text3: 1 -> 2", "Text0: 49 -> 48", "Text03: 1 -> 2",
                                          "Labelhp: 250 -> 255"};
        QTest::newRow("C") << "Command4p"
                           << QStringList{"Text4: 1 -> 2", "Text0: 49 -> 48", "Text04: 1 -> 2"};
        QTest::newRow("I") << "Command5p"
                           << QStringList{"Text5: 1 -> 2", "Text0: 49 -> 48", "Text05: 1 -> 2"};
        QTest::newRow("A") << "Command6p"
                           << QStringList{"Text6: 1 -> 2", "Text0: 49 -> 48", "Text06: 1 -> 2",
                                          "Labelap: 105 -> 115"};
        QTest::newRow("L") << "Command7p"
                           << QStringList{"Text7: 1 -> 2", "Text0: 49 -> 48", "Text07: 1 -> 2"};
    }

    void stepUpFromStart() {
        QFETCH(QString, button);
        QFETCH(QStringList, changes);
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        const QList<ControlState> before = statesOf(window);
        click(window, button);
        QCOMPARE(changesBetween(before, statesOf(window)), sorted(changes));
    }

    void fourteenStepsReachFifteenAndTheNextIsRefused_data() {
        QTest::addColumn<int>("attribute");
        for (int attribute = 1; attribute <= 7; ++attribute)
            QTest::addRow("attribute %d", attribute) << attribute;
    }

    void fourteenStepsReachFifteenAndTheNextIsRefused() {
        QFETCH(int, attribute);
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();
        const QString number = QString::number(attribute);

        clickTimes(window, "Command" + number + "p", 13);
        QCOMPARE(textOf(window, "Text" + number), "14");
        click(window, "Command" + number + "p");
        QCOMPARE(textOf(window, "Text" + number), "15");
        QCOMPARE(textOf(window, "Text0"), "35");
        QCOMPARE(textOf(window, "Text0" + number), "15");

        const QList<ControlState> before = statesOf(window);
        click(window, "Command" + number + "p");
        QCOMPARE(changesBetween(before, statesOf(window)), QStringList());
        QCOMPARE(textOf(window, "Text" + number), "15");
        QCOMPARE(textOf(window, "Text0"), "35");
    }

    void fourteenStepsMoveTheDerivedValues() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        clickTimes(window, "Command1p", 14);
        clickTimes(window, "Command3p", 14);
        clickTimes(window, "Command6p", 14);
        QCOMPARE(textOf(window, "Labelfz"), "225");
        QCOMPARE(textOf(window, "Labelhp"), "320");
        QCOMPARE(textOf(window, "Labelap"), "245");
        QCOMPARE(textOf(window, "Text0"), "7");
    }

    void exhaustedPoolRefusesEveryStepUp() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        // 14 + 14 + 14 + 7 = 49 points: S, P and E at 15, C at 8, I, A and L at 1.
        clickTimes(window, "Command1p", 14);
        clickTimes(window, "Command2p", 14);
        clickTimes(window, "Command3p", 14);
        clickTimes(window, "Command4p", 7);
        QCOMPARE(textOf(window, "Text0"), "0");
        QCOMPARE(textOf(window, "Text4"), "8");

        for (int attribute = 1; attribute <= 7; ++attribute) {
            const QList<ControlState> before = statesOf(window);
            click(window, QString("Command%1p").arg(attribute));
            QCOMPARE(changesBetween(before, statesOf(window)), QStringList());
        }

        // A step down is not held back by the empty pool.
        const QList<ControlState> before = statesOf(window);
        click(window, "Command1m");
        QCOMPARE(changesBetween(before, statesOf(window)),
                 sorted({"Text1: 15 -> 14", "Text0: 0 -> 1", "Text01: 15 -> 14",
                         "Labelfz: 225 -> 220"}));
        // C at 8 with free perk points steps down too.
        click(window, "Command4m");
        QCOMPARE(textOf(window, "Text4"), "7");
        QCOMPARE(textOf(window, "Text0"), "2");
    }

    void stepDownIsRefusedAtOne() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        for (int attribute = 1; attribute <= 7; ++attribute) {
            const QList<ControlState> before = statesOf(window);
            click(window, QString("Command%1m").arg(attribute));
            QCOMPARE(changesBetween(before, statesOf(window)), QStringList());
        }
        // Up to 2 and down again: the second "-" meets 1 and is refused.
        click(window, "Command2p");
        click(window, "Command2m");
        const QList<ControlState> before = statesOf(window);
        click(window, "Command2m");
        QCOMPARE(changesBetween(before, statesOf(window)), QStringList());
        QCOMPARE(textOf(window, "Text2"), "1");
        QCOMPARE(textOf(window, "Text0"), "49");
    }

    void stepDownIsRefusedWithoutFreePerkPoints() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text01"), "2");
        clickRow(window, "List1", 0);
        click(window, "Command11p");
        click(window, "Command11p");
        QCOMPARE(textOf(window, "Text11"), "2");
        QCOMPARE(textOf(window, "Text01"), "0");

        const QList<ControlState> before = statesOf(window);
        click(window, "Command1m");
        QCOMPARE(changesBetween(before, statesOf(window)), QStringList());
        QCOMPARE(textOf(window, "Text1"), "2");
        QCOMPARE(textOf(window, "Text0"), "48");
        QCOMPARE(textOf(window, "Labelfz"), "160");
    }

    void stepUpThenDownRestoresEveryText_data() {
        QTest::addColumn<int>("attribute");
        for (int attribute = 1; attribute <= 7; ++attribute)
            QTest::addRow("attribute %d", attribute) << attribute;
    }

    void stepUpThenDownRestoresEveryText() {
        QFETCH(int, attribute);
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        const QList<ControlState> before = statesOf(window);
        click(window, QString("Command%1p").arg(attribute));
        QVERIFY(!changesBetween(before, statesOf(window)).isEmpty());
        click(window, QString("Command%1m").arg(attribute));
        QCOMPARE(changesBetween(before, statesOf(window)), QStringList());
        QCOMPARE(textOf(window, "Text1"), "1");
        QCOMPARE(textOf(window, "Text0"), "49");
        QCOMPARE(textOf(window, "Text01"), "1");
        QCOMPARE(textOf(window, "Labelfz"), "155");
    }

    void attributeStepsNeverTouchABonus() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        for (int attribute = 1; attribute <= 7; ++attribute) {
            clickTimes(window, QString("Command%1p").arg(attribute), 3);
            click(window, QString("Command%1m").arg(attribute));
        }
        for (const QString& label : bonusLabels()) QCOMPARE(textOf(window, label), "+0");
    }

    void pageSelectorShowsOnePage() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        const QList<ControlState> atStart = statesOf(window);
        click(window, "Option2");
        QCOMPARE(changesBetween(atStart, statesOf(window)),
                 sorted({"Frame1: shown -> hidden", "Frame2: hidden -> shown",
                         "Option1: checked -> unchecked", "Option2: unchecked -> checked"}));
        QVERIFY(find<QGroupBox>(window, "Frame2")->isVisible());

        const QList<ControlState> onMutations = statesOf(window);
        click(window, "Option3");
        QCOMPARE(changesBetween(onMutations, statesOf(window)),
                 sorted({"Frame2: shown -> hidden", "Frame3: hidden -> shown",
                         "Option2: checked -> unchecked", "Option3: unchecked -> checked"}));
        QVERIFY(find<QGroupBox>(window, "Frame3")->isVisible());

        click(window, "Option1");
        QCOMPARE(changesBetween(atStart, statesOf(window)), QStringList());
        QVERIFY(find<QGroupBox>(window, "Frame1")->isVisible());
        QVERIFY(!find<QGroupBox>(window, "Frame2")->isVisible());
        QVERIFY(!find<QGroupBox>(window, "Frame3")->isVisible());
    }

    void leavingTheSummaryPageEmptiesItsList() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();
        changeTheBuild(window);
        auto* summary = find<QListWidget>(window, "List8");

        click(window, "Option3");
        const QStringList lines = rowsOf(summary);
        QVERIFY(!lines.isEmpty());
        click(window, "Option1");
        QCOMPARE(summary->count(), 0);
        click(window, "Option3");
        QCOMPARE(rowsOf(summary), lines);
        click(window, "Option2");
        QCOMPARE(summary->count(), 0);
        click(window, "Option3");
        QCOMPARE(rowsOf(summary), lines);
    }

    void selectingTheShownPageChangesNothing_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("Perks") << "Option1";
        QTest::newRow("mutations") << "Option2";
        QTest::newRow("summary") << "Option3";
    }

    void selectingTheShownPageChangesNothing() {
        QFETCH(QString, page);
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();
        changeTheBuild(window);
        click(window, page);

        const QList<ControlState> before = statesOf(window);
        click(window, page);
        QCOMPARE(changesBetween(before, statesOf(window)), QStringList());
        QVERIFY(find<QRadioButton>(window, page)->isChecked());
    }

    void resetFromTheSummaryPageKeepsTheOtherWindows() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QPointer<QWidget> old = shell.mainWindow();
        const QList<ControlState> atStart = statesOf(old);

        changeTheBuild(old);
        click(old, "Option1");
        click(old, "Command00");
        QPointer<QWidget> effects = shell.effectWindow();
        QVERIFY(effects);
        QVERIFY(QTest::qWaitForWindowExposed(effects));
        click(effects, "Option7");
        QVERIFY(find<QListWidget>(effects, "List7")->isVisible());
        click(old, "Command2");
        QPointer<QWidget> sponsor = shell.sponsorWindow();
        QVERIFY(sponsor);
        QVERIFY(QTest::qWaitForWindowExposed(sponsor));
        click(old, "Option3");
        QVERIFY(find<QListWidget>(old, "List8")->count() > 0);
        QVERIFY(!changesBetween(atStart, statesOf(old)).isEmpty());

        QVERIFY(QApplication::quitOnLastWindowClosed());
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        runInsideApplicationLoop([&] {
            click(old, "Command1");
            QVERIFY(shell.mainWindow());
            QVERIFY(shell.mainWindow() != old);
            QTRY_VERIFY(old.isNull());
            QTest::qWait(50);
        });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(lastWindowClosed.count(), 0);
        QWidget* window = shell.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // A new window with every start value.
        QCOMPARE(changesBetween(atStart, statesOf(window)), QStringList());
        QVERIFY(find<QRadioButton>(window, "Option1")->isChecked());
        QVERIFY(find<QGroupBox>(window, "Frame1")->isVisible());
        QVERIFY(!find<QGroupBox>(window, "Frame3")->isVisible());
        QCOMPARE(find<QListWidget>(window, "List8")->count(), 0);
        for (const QString& box : numberBoxes()) {
            QVERIFY2(!find<QLineEdit>(window, box)->isEnabled(), qPrintable(box));
        }
        QCOMPARE(textOf(window, "Text1"), "1");
        QCOMPARE(textOf(window, "Text11"), "0");
        QCOMPARE(textOf(window, "Labelhp"), "250");

        // The secondary windows are untouched.
        QVERIFY(sponsor);
        QCOMPARE(shell.sponsorWindow(), sponsor.data());
        QVERIFY(sponsor->isVisible());
        QVERIFY(effects);
        QCOMPARE(shell.effectWindow(), effects.data());
        QVERIFY(effects->isVisible());
        QVERIFY(find<QRadioButton>(effects, "Option7")->isChecked());
        for (int list = 1; list <= 7; ++list) {
            QCOMPARE(find<QListWidget>(effects, QString("List%1").arg(list))->isVisible(),
                     list == 7);
        }
        QCOMPARE(countTopLevel("Form1"), 1);
        QCOMPARE(countTopLevel("Form2"), 1);
        QCOMPARE(countTopLevel("Form3"), 1);
        QCOMPARE(lastWindowClosed.count(), 0);
    }

    void resetWithNoOtherWindowDoesNotEndTheProgram() {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QPointer<QWidget> old = shell.mainWindow();
        click(old, "Command1p");

        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        runInsideApplicationLoop([&] {
            click(old, "Command1");
            QTRY_VERIFY(old.isNull());
            QTest::qWait(50);
        });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(lastWindowClosed.count(), 0);
        QWidget* window = shell.mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isVisible());
        QCOMPARE(textOf(window, "Text1"), "1");
        QCOMPARE(countTopLevel("Form1"), 1);

        // The new window works like the first.
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text1"), "2");
    }

    void resetPlacesTheNewWindowAtTheDefaultPosition() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QPointer<QWidget> old = shell.mainWindow();
        const QPoint defaultPosition = old->pos();
        const QPoint moved = defaultPosition + QPoint(37, 23);
        old->move(moved);
        QTRY_COMPARE(old->pos(), moved);

        click(old, "Command1");
        QTRY_VERIFY(old.isNull());
        QWidget* window = shell.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->pos(), defaultPosition);
    }

    void sponsorWindowShowsItsPicture() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        click(window, "Command2");
        QWidget* sponsor = shell.sponsorWindow();
        QVERIFY(sponsor);
        QVERIFY(QTest::qWaitForWindowExposed(sponsor));
        QCOMPARE(sponsor->objectName(), "Form2");
        QCOMPARE(sponsor->windowTitle(), "资助【Tamsel】");
        QCOMPARE(sponsor->size(), QSize(337, 407));
        QVERIFY(sponsor->isWindow());
        QVERIFY(!sponsor->parentWidget());
        QVERIFY(!sponsor->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        const QImage picture = app::SponsorWindow::picture();
        QCOMPARE(picture.size(), QSize(335, 406));
        QCOMPARE(picture.depth(), 24);
        const QImage shown = sponsor->grab(QRect(0, 0, 335, 406)).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));

        // The main window stays usable while the sponsor window is open.
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text1"), "2");
    }

    void sponsorWindowOpensOnce() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        click(window, "Command2");
        QPointer<QWidget> sponsor = shell.sponsorWindow();
        QVERIFY(sponsor);
        QVERIFY(QTest::qWaitForWindowActive(sponsor));
        QCOMPARE(countTopLevel("Form2"), 1);

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        click(window, "Command2");
        QCOMPARE(shell.sponsorWindow(), sponsor.data());
        QCOMPARE(countTopLevel("Form2"), 1);
        QVERIFY(sponsor->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), sponsor.data());

        // Closed, it is gone; the next press makes a new one.
        QVERIFY(sponsor->close());
        QTRY_VERIFY(sponsor.isNull());
        QCOMPARE(countTopLevel("Form2"), 0);
        click(window, "Command2");
        QWidget* again = shell.sponsorWindow();
        QVERIFY(again);
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QCOMPARE(countTopLevel("Form2"), 1);
        QCOMPARE(again->windowTitle(), "资助【Tamsel】");
    }

    void webLinkWithoutBrowserWarnsAndChangesNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("address");
        QTest::newRow("stream page") << "Command3" << QString(app::kStreamPageAddress);
        QTest::newRow("community page") << "Command4" << QString(app::kCommunityPageAddress);
    }

    void webLinkWithoutBrowserWarnsAndChangesNothing() {
        QFETCH(QString, button);
        QFETCH(QString, address);
        QVERIFY(!address.isEmpty());
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();
        click(window, "Command1p");

        const QList<ControlState> before = statesOf(window);
        QCOMPARE(messageBoxes().size(), 0);
        click(window, button);
        QCOMPARE(changesBetween(before, statesOf(window)), QStringList());

        const QList<QMessageBox*> boxes = messageBoxes();
        QCOMPARE(boxes.size(), 1);
        QMessageBox* warning = boxes.first();
        QVERIFY(QTest::qWaitForWindowExposed(warning));
        QCOMPARE(warning->icon(), QMessageBox::Warning);
        QVERIFY2(warning->text().contains(address), qPrintable(warning->text()));
        QVERIFY(!warning->isModal());
        QCOMPARE(warning->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // The planner stays usable while the warning is shown.
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text1"), "3");
        QVERIFY(warning->isVisible());
    }

    void openAddressStartsAnExistingProgram() {
        QVERIFY(app::openAddress("/bin/true", "https://example.org/stream"));
        QVERIFY(!app::openAddress(kNoBrowser, "https://example.org/stream"));
    }

    void openAddressPassesTheAddressAsOneArgument() {
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString injected = directory.filePath("injected");
        QVERIFY(app::openAddress("/bin/true", "x; touch " + injected));
        QTest::qWait(300);
        QVERIFY(!QFile::exists(injected));

        // touch gets the whole address as one file name; no shell splits it.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(directory.path()));
        const bool started = app::openAddress("/usr/bin/touch", "whole; touch split");
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(started);
        QTRY_VERIFY(QFile::exists(directory.filePath("whole; touch split")));
        QTest::qWait(100);
        QVERIFY(!QFile::exists(directory.filePath("whole")));
        QVERIFY(!QFile::exists(directory.filePath("split")));
    }

    void closingTheMainWindowKeepsTheSponsorWindowOpen() {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QPointer<QWidget> window = shell.mainWindow();
        click(window, "Command2");
        QPointer<QWidget> sponsor = shell.sponsorWindow();
        QVERIFY(sponsor);
        QVERIFY(QTest::qWaitForWindowExposed(sponsor));

        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        runInsideApplicationLoop([&] {
            QVERIFY(window->close());
            QTRY_VERIFY(window.isNull());
            QTest::qWait(50);
            QVERIFY(sponsor);
            QVERIFY(sponsor->isVisible());
            QCOMPARE(lastWindowClosed.count(), 0);

            // Closing the last window is what ends the program.
            QVERIFY(sponsor->close());
            QTRY_COMPARE(lastWindowClosed.count(), 1);
        });
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
