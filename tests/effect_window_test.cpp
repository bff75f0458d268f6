// The perk effect window through its real widgets: how "查看Perk说明" opens it, its lists and
// their selector, and what the main window's perk clicks and reset do (and don't do) to it.
#include <QLabel>
#include <array>

#include "window_test_support.h"

using namespace window_test;

namespace {

// The window title compared verbatim in showOpensTheWindowOnS; the layout tables do not hold it,
// so a change to the window's caption has to be made here as well.
const QString kCaption = "Perk效果说明（部分由于资料缺乏以及翻译问题不准确，欢迎指正）";
// Rows per effect list, S to L. Perk n sits at row 2n, so n perks fill 2n − 1 rows: S's 31 perks
// give 61. P has 29 perks yet 58 rows, one more than that, because its list ends with an empty
// row.
constexpr std::array<int, 7> kRowCounts = {61, 58, 61, 55, 47, 61, 59};
// Selector captions; index attribute − 1 also names the data rows, so the row "S first" is
// attribute 1.
const QStringList kLetters = {"S", "P", "E", "C", "I", "A", "L"};

// Numbered from 1. The main window's perk columns use the same names, so one helper addresses the
// list of an attribute in either window.
QString listName(int attribute) {
    return QString("List%1").arg(attribute);
}

QString selectorName(int attribute) {
    return QString("Option%1").arg(attribute);
}

// Row `row` of the effect list of an attribute (1 to 7).
QString effectRow(const QWidget* effects, int attribute, int row) {
    // QList::value yields an empty string when row is out of range instead of asserting, so
    // callers that need a real row check for emptiness.
    return rowsOf(effects, listName(attribute)).value(row);
}

bool hasSelectedRow(const QWidget* effects, int attribute) {
    const QListWidget* list = find<QListWidget>(effects, listName(attribute));
    // A list that is not found reports no selection rather than dereferencing null.
    return list && !list->selectedItems().isEmpty();
}

// The attributes (1 to 7) whose option button is checked.
QList<int> checkedSelectors(const QWidget* effects) {
    // Gathers every checked button, so comparing with a one-element list also shows that no second
    // selector is checked.
    QList<int> checked;
    for (int attribute = 1; attribute <= 7; ++attribute)
        if (isChecked(effects, selectorName(attribute))) checked << attribute;
    return checked;
}

// The attributes (1 to 7) whose list is visible.
QList<int> visibleLists(const QWidget* effects) {
    // All seven lists share one rectangle in the effect window, so only a one-element result shows
    // that one list stands alone.
    QList<int> visible;
    for (int attribute = 1; attribute <= 7; ++attribute)
        if (isShown(effects, listName(attribute))) visible << attribute;
    return visible;
}

// Presses "查看Perk说明" and returns the effect window that it showed.
QWidget* showEffects(app::AppShell& shell) {
    // Command00 is the main window's "查看Perk说明" button. effectWindow() stays null until it is
    // first pressed, so it is read only after the click.
    click(shell.mainWindow(), "Command00");
    QWidget* effects = shell.effectWindow();
    // Null covers both a window that was never made and one not exposed within the wait's timeout,
    // so a caller's QVERIFY catches either.
    if (!effects || !QTest::qWaitForWindowExposed(effects)) return nullptr;
    return effects;
}

}  // namespace

class EffectWindowTest : public WindowTest {
    Q_OBJECT
  public:
    EffectWindowTest() : WindowTest(kWarningsButPlatformNotes) {}

  private slots:
    void showOpensTheWindowOnS() {
        QVERIFY(!shell().effectWindow());
        QCOMPARE(countTopLevelNamed("Form3"), 0);

        QWidget* effects = showEffects(shell());
        QVERIFY(effects);
        QCOMPARE(effects->objectName(), "Form3");
        QCOMPARE(effects->windowTitle(), kCaption);
        QCOMPARE(effects->size(), QSize(702, 549));
        QVERIFY(effects->isWindow());
        // Parentless, so it is not owned by the main window; resetLeavesTheWindowOnItsList depends
        // on it outliving the main window that the reset deletes.
        QVERIFY(!effects->parentWidget());
        // Non-modal: the main window keeps taking clicks while it is up.
        QVERIFY(!effects->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(countTopLevelNamed("Form3"), 1);

        QCOMPARE(checkedSelectors(effects), QList<int>{1});
        QCOMPARE(visibleLists(effects), QList<int>{1});
        const Snapshot shown = snapshot(effects);
        for (int attribute = 1; attribute <= 7; ++attribute) {
            QCOMPARE(shown.value(selectorName(attribute)), kLetters[attribute - 1]);
            QCOMPARE(rowsOf(effects, listName(attribute)).size(), kRowCounts[attribute - 1]);
        }
    }

    void mainWindowStaysUsableWhileItIsShown() {
        QWidget* window = mainWindow();
        QVERIFY(showEffects(shell()));
        // S's "+" raises Text1 from its starting 1 to 2; a modal window would block this click.
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text1"), "2");
    }

    void choosingAnAttributeShowsOnlyItsList_data() {
        QTest::addColumn<int>("attribute");
        for (int attribute = 1; attribute <= 7; ++attribute)
            QTest::newRow(qPrintable(kLetters[attribute - 1])) << attribute;
    }

    void choosingAnAttributeShowsOnlyItsList() {
        QFETCH(int, attribute);
        QWidget* effects = showEffects(shell());
        QVERIFY(effects);
        // Start from another list than the one chosen.
        click(effects, attribute == 2 ? "Option4" : "Option2");

        // For P the start is C, because starting on P itself would leave nothing to switch.
        click(effects, selectorName(attribute));
        QCOMPARE(checkedSelectors(effects), QList<int>{attribute});
        QCOMPARE(visibleLists(effects), QList<int>{attribute});
        // Choosing it again keeps the same list.
        click(effects, selectorName(attribute));
        QCOMPARE(checkedSelectors(effects), QList<int>{attribute});
        QCOMPARE(visibleLists(effects), QList<int>{attribute});
    }

    void choosingLShowsTheLList() {
        QWidget* effects = showEffects(shell());
        QVERIFY(effects);
        const QStringList rows = rowsOf(effects, "List7");

        click(effects, "Option7");
        QCOMPARE(visibleLists(effects), QList<int>{7});
        QVERIFY(!isChecked(effects, "Option1"));
        // Switching lists changes no row and selects none.
        QCOMPARE(rowsOf(effects, "List7"), rows);
        QVERIFY(!hasSelectedRow(effects, 7));
    }

    void perkClickBeforeAnyShowLeavesTheWindowUnmade() {
        QWidget* window = mainWindow();

        // List5 row 0 is I's first perk, 急救箱. The click fills Label10 with its text even though no
        // effect window exists yet.
        clickRow(window, "List5", 0);
        QVERIFY(textOf(window, "Label10").startsWith("急救箱："));
        QVERIFY(!shell().effectWindow());
        QCOMPARE(countTopLevelNamed("Form3"), 0);

        QWidget* effects = showEffects(shell());
        QVERIFY(effects);
        QCOMPARE(checkedSelectors(effects), QList<int>{1});
        QCOMPARE(visibleLists(effects), QList<int>{1});
        QCOMPARE(textOf(window, "Label10"), effectRow(effects, 5, 0));
    }

    void perkClickShowsTheRowOfTheEffectList_data() {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<int>("perk");
        for (int attribute = 1; attribute <= 7; ++attribute) {
            // Halving the row count gives the last perk. S has 61 rows, and 61 / 2 = 30 puts it on
            // row 60. P gives 58 / 2 = 29, less one, so perk 28 on row 56.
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
        QWidget* window = mainWindow();
        QWidget* effects = showEffects(shell());
        QVERIFY(effects);

        QVERIFY(perk < rowsOf(window, listName(attribute)).size());
        clickRow(window, listName(attribute), perk);
        // Perk n reads effect row 2n. For example, C's last perk, 27, reads row 54, the final one
        // of 55.
        const QString row = effectRow(effects, attribute, 2 * perk);
        // Rejects empty text, so an empty Label10 cannot match a row read past the end.
        QVERIFY(!row.isEmpty());
        QCOMPARE(textOf(window, "Label10"), row);
    }

    void perkClickKeepsTheChosenList() {
        QWidget* window = mainWindow();
        QWidget* effects = showEffects(shell());
        QVERIFY(effects);
        click(effects, "Option3");
        QCOMPARE(visibleLists(effects), QList<int>{3});

        // C perk 5 maps to row 10 of the effect window's List4, which stays hidden while E is
        // shown.
        clickRow(window, "List4", 5);
        QCOMPARE(textOf(window, "Label10"), effectRow(effects, 4, 10));
        // The click keeps the same window object and leaves its selector, visible list and
        // selections alone.
        QCOMPARE(shell().effectWindow(), effects);
        QCOMPARE(checkedSelectors(effects), QList<int>{3});
        QCOMPARE(visibleLists(effects), QList<int>{3});
        for (int attribute = 1; attribute <= 7; ++attribute)
            QVERIFY(!hasSelectedRow(effects, attribute));
    }

    void resetLeavesTheWindowOnItsList() {
        // QPointer becomes null once the widget is deleted, which is how the test sees the old
        // main window go away.
        QPointer<QWidget> old = mainWindow();
        QPointer<QWidget> effects = showEffects(shell());
        QVERIFY(effects);
        click(effects, "Option6");
        clickRow(old, "List6", 2);

        click(old, "Command1");
        // Polls because the old window need not be gone when the click returns.
        QTRY_VERIFY(old.isNull());
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(effects);
        QCOMPARE(shell().effectWindow(), effects.data());
        QVERIFY(effects->isVisible());
        QCOMPARE(countTopLevelNamed("Form3"), 1);
        QCOMPARE(checkedSelectors(effects), QList<int>{6});
        QCOMPARE(visibleLists(effects), QList<int>{6});

        // The new main window's button shows the same window, still on "A".
        QCOMPARE(showEffects(shell()), effects.data());
        QCOMPARE(countTopLevelNamed("Form3"), 1);
        QCOMPARE(visibleLists(effects), QList<int>{6});
    }

    // Focus gives a list a current row without selecting it; the first arrow key then selects
    // the first row, not the one after it.
    void firstArrowKeySelectsTheFirstRow_data() {
        QTest::addColumn<int>("attribute");
        for (int attribute = 1; attribute <= 7; ++attribute)
            QTest::newRow(qPrintable(kLetters[attribute - 1])) << attribute;
    }
    void firstArrowKeySelectsTheFirstRow() {
        QFETCH(int, attribute);
        QWidget* effects = showEffects(shell());
        // Choosing the attribute first makes its list the visible one, so it can take focus.
        click(effects, selectorName(attribute));
        auto* list = find<QListWidget>(effects, listName(attribute));
        if (!list) return;
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->isSelected());
    }

    void effectTextsArePlainText() {
        // C perk 3's row: its "&" is an ordinary character, neither doubled nor dropped.
        const QString bodyguard =
            "保镖：除了你自己之外，每位队友将使你获得6/8/10/12点伤害&能量抗性（最多18/24/30/36）";
        QWidget* window = mainWindow();
        QWidget* effects = showEffects(shell());
        QVERIFY(effects);
        click(effects, "Option4");
        // C perk 3 is row 6 = 2 × 3. Option4 is chosen first so that the C list is the one on
        // show.
        QCOMPARE(effectRow(effects, 4, 6), bodyguard);

        // The main window shows the same row as it stands.
        clickRow(window, "List4", 3);
        auto* effectText = find<QLabel>(window, "Label10");
        if (!effectText) return;
        QCOMPARE(effectText->text(), bodyguard);
        // Plain text keeps the label from interpreting the row as markup.
        QCOMPARE(effectText->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(EffectWindowTest)
#include "effect_window_test.moc"
