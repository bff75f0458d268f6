// The perk effect window through its real widgets: how "查看Perk说明" opens it, its lists and
// their selector, and what the main window's perk clicks and reset do (and don't do) to it.
#include <QSignalSpy>
#include <QTimer>
#include <array>
#include <functional>

#include "window_test_support.h"

using namespace window_test;

namespace {

const QString kCaption = "Perk效果说明（部分由于资料缺乏以及翻译问题不准确，欢迎指正）";
constexpr std::array<int, 7> kRowCounts = {61, 58, 61, 55, 47, 61, 59};
const QStringList kLetters = {"S", "P", "E", "C", "I", "A", "L"};

QListWidget* effectList(const QWidget* effects, int attribute) {
    return find<QListWidget>(effects, QString("List%1").arg(attribute));
}

QRadioButton* selector(const QWidget* effects, int attribute) {
    return find<QRadioButton>(effects, QString("Option%1").arg(attribute));
}

// The attributes (1 to 7) whose option button is checked.
QList<int> checkedSelectors(const QWidget* effects) {
    QList<int> checked;
    for (int attribute = 1; attribute <= 7; ++attribute)
        if (selector(effects, attribute)->isChecked()) checked << attribute;
    return checked;
}

// The attributes (1 to 7) whose list is visible.
QList<int> visibleLists(const QWidget* effects) {
    QList<int> visible;
    for (int attribute = 1; attribute <= 7; ++attribute)
        if (effectList(effects, attribute)->isVisible()) visible << attribute;
    return visible;
}

// Presses "查看Perk说明" and returns the effect window that it showed.
QWidget* showEffects(app::AppShell& shell) {
    click(shell.mainWindow(), "Command00");
    QWidget* effects = shell.effectWindow();
    if (!effects || !QTest::qWaitForWindowExposed(effects)) return nullptr;
    return effects;
}

}  // namespace

class EffectWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // Every warning fails, except the offscreen platform's notes on window operations
        // that it does not carry out (raising a window, passing on size hints).
        QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support ).*"));
    }
    void cleanup() { closeAllWindows(); }

    void showOpensTheWindowOnS() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QVERIFY(!shell.effectWindow());
        QCOMPARE(countTopLevel("Form3"), 0);

        QWidget* effects = showEffects(shell);
        QVERIFY(effects);
        QCOMPARE(effects->objectName(), "Form3");
        QCOMPARE(effects->windowTitle(), kCaption);
        QCOMPARE(effects->size(), QSize(702, 549));
        QVERIFY(effects->isWindow());
        QVERIFY(!effects->parentWidget());
        QVERIFY(!effects->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(countTopLevel("Form3"), 1);

        QCOMPARE(checkedSelectors(effects), QList<int>{1});
        QCOMPARE(visibleLists(effects), QList<int>{1});
        for (int attribute = 1; attribute <= 7; ++attribute) {
            QCOMPARE(selector(effects, attribute)->text(), kLetters[attribute - 1]);
            QCOMPARE(effectList(effects, attribute)->count(), kRowCounts[attribute - 1]);
        }
    }

    void mainWindowStaysUsableWhileItIsShown() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();
        QVERIFY(showEffects(shell));
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text1"), "2");
    }

    void showingTwiceGivesOneWindow() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        QPointer<QWidget> effects = showEffects(shell);
        QVERIFY(effects);
        QVERIFY(QTest::qWaitForWindowActive(effects));
        click(effects, "Option3");

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(showEffects(shell), effects.data());
        QCOMPARE(countTopLevel("Form3"), 1);
        QTRY_COMPARE(QApplication::activeWindow(), effects.data());
        // Brought to the front as it was: still on "E".
        QCOMPARE(checkedSelectors(effects), QList<int>{3});
        QCOMPARE(visibleLists(effects), QList<int>{3});
    }

    void choosingAnAttributeShowsOnlyItsList_data() {
        QTest::addColumn<int>("attribute");
        for (int attribute = 1; attribute <= 7; ++attribute)
            QTest::newRow(qPrintable(kLetters[attribute - 1])) << attribute;
    }

    void choosingAnAttributeShowsOnlyItsList() {
        QFETCH(int, attribute);
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* effects = showEffects(shell);
        QVERIFY(effects);
        // Start from another list than the one chosen.
        click(effects, attribute == 2 ? "Option4" : "Option2");

        click(selector(effects, attribute));
        QCOMPARE(checkedSelectors(effects), QList<int>{attribute});
        QCOMPARE(visibleLists(effects), QList<int>{attribute});
        // Choosing it again keeps the same list.
        click(selector(effects, attribute));
        QCOMPARE(checkedSelectors(effects), QList<int>{attribute});
        QCOMPARE(visibleLists(effects), QList<int>{attribute});
    }

    void choosingLShowsTheLList() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* effects = showEffects(shell);
        QVERIFY(effects);
        const QStringList rows = rowsOf(effectList(effects, 7));

        click(effects, "Option7");
        QCOMPARE(visibleLists(effects), QList<int>{7});
        QVERIFY(!selector(effects, 1)->isChecked());
        // Switching lists changes no row and selects none.
        QCOMPARE(rowsOf(effectList(effects, 7)), rows);
        QVERIFY(effectList(effects, 7)->selectedItems().isEmpty());
    }

    void closedAndShownAgainStartsOnS() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QPointer<QWidget> effects = showEffects(shell);
        QVERIFY(effects);
        click(effects, "Option7");
        QCOMPARE(visibleLists(effects), QList<int>{7});

        QVERIFY(effects->close());
        QTRY_VERIFY(effects.isNull());
        QVERIFY(!shell.effectWindow());
        QCOMPARE(countTopLevel("Form3"), 0);

        QWidget* again = showEffects(shell);
        QVERIFY(again);
        QCOMPARE(countTopLevel("Form3"), 1);
        QCOMPARE(checkedSelectors(again), QList<int>{1});
        QCOMPARE(visibleLists(again), QList<int>{1});
    }

    void perkClickBeforeAnyShowLeavesTheWindowUnmade() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();

        clickRow(window, "List5", 0);
        QVERIFY(textOf(window, "Label10").startsWith("急救箱："));
        QVERIFY(!shell.effectWindow());
        QCOMPARE(countTopLevel("Form3"), 0);

        QWidget* effects = showEffects(shell);
        QVERIFY(effects);
        QCOMPARE(checkedSelectors(effects), QList<int>{1});
        QCOMPARE(visibleLists(effects), QList<int>{1});
        QCOMPARE(textOf(window, "Label10"), effectList(effects, 5)->item(0)->text());
    }

    void perkClickShowsTheRowOfTheEffectList_data() {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<int>("perk");
        for (int attribute = 1; attribute <= 7; ++attribute) {
            const int lastPerk = kRowCounts[attribute - 1] / 2;
            QTest::addRow("%s first", qPrintable(kLetters[attribute - 1])) << attribute << 0;
            // The P list ends with an empty row, so its last perk is one row further up.
            QTest::addRow("%s last", qPrintable(kLetters[attribute - 1]))
                << attribute << (attribute == 2 ? lastPerk - 1 : lastPerk);
        }
    }

    void perkClickShowsTheRowOfTheEffectList() {
        QFETCH(int, attribute);
        QFETCH(int, perk);
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();
        QWidget* effects = showEffects(shell);
        QVERIFY(effects);

        auto* perks = find<QListWidget>(window, QString("List%1").arg(attribute));
        QVERIFY(perk < perks->count());
        clickRow(perks, perk);
        const QString row = effectList(effects, attribute)->item(2 * perk)->text();
        QVERIFY(!row.isEmpty());
        QCOMPARE(textOf(window, "Label10"), row);
    }

    void perkClickKeepsTheChosenList() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();
        QWidget* effects = showEffects(shell);
        QVERIFY(effects);
        click(effects, "Option3");
        QCOMPARE(visibleLists(effects), QList<int>{3});

        clickRow(window, "List4", 5);
        QCOMPARE(textOf(window, "Label10"), effectList(effects, 4)->item(10)->text());
        QCOMPARE(shell.effectWindow(), effects);
        QCOMPARE(checkedSelectors(effects), QList<int>{3});
        QCOMPARE(visibleLists(effects), QList<int>{3});
        for (int attribute = 1; attribute <= 7; ++attribute)
            QVERIFY(effectList(effects, attribute)->selectedItems().isEmpty());
    }

    void resetLeavesTheWindowOnItsList() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QPointer<QWidget> old = shell.mainWindow();
        QPointer<QWidget> effects = showEffects(shell);
        QVERIFY(effects);
        click(effects, "Option6");
        clickRow(old, "List6", 2);

        click(old, "Command1");
        QTRY_VERIFY(old.isNull());
        QVERIFY(QTest::qWaitForWindowExposed(shell.mainWindow()));
        QVERIFY(effects);
        QCOMPARE(shell.effectWindow(), effects.data());
        QVERIFY(effects->isVisible());
        QCOMPARE(countTopLevel("Form3"), 1);
        QCOMPARE(checkedSelectors(effects), QList<int>{6});
        QCOMPARE(visibleLists(effects), QList<int>{6});

        // The new main window's button shows the same window, still on "A".
        QCOMPARE(showEffects(shell), effects.data());
        QCOMPARE(countTopLevel("Form3"), 1);
        QCOMPARE(visibleLists(effects), QList<int>{6});
    }

    void effectTextsArePlainText() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QWidget* window = shell.mainWindow();
        QWidget* effects = showEffects(shell);
        QVERIFY(effects);
        click(effects, "Option4");

        // C perk 3 sits at row 6 of the C list, its "&" an ordinary character.
        QListWidgetItem* item = effectList(effects, 4)->item(6);
        QVERIFY2(item->text().contains('&'), qPrintable(item->text()));
        QCOMPARE(item->data(Qt::DisplayRole).toString(), item->text());

        // The main window shows the same row as it stands.
        clickRow(window, "List4", 3);
        auto* effectText = find<QLabel>(window, "Label10");
        QCOMPARE(effectText->text(), item->text());
        QCOMPARE(effectText->textFormat(), Qt::PlainText);
    }

    void closingTheMainWindowKeepsTheEffectWindowOpen() {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        QPointer<QWidget> window = shell.mainWindow();
        QPointer<QWidget> effects = showEffects(shell);
        QVERIFY(effects);
        click(effects, "Option5");

        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        runInsideApplicationLoop([&] {
            QVERIFY(window->close());
            QTRY_VERIFY(window.isNull());
            QTest::qWait(50);
            QVERIFY(effects);
            QVERIFY(effects->isVisible());
            QCOMPARE(visibleLists(effects), QList<int>{5});
            QCOMPARE(lastWindowClosed.count(), 0);

            QVERIFY(effects->close());
            QTRY_COMPARE(lastWindowClosed.count(), 1);
        });
    }
};

QTEST_MAIN(EffectWindowTest)
#include "effect_window_test.moc"
