// The mutations page (its boxes move bonuses and derived values) and the summary page
// (one line per perk with a rank and per mutation that is on).
#include <QScrollBar>

#include "window_test_support.h"

using namespace window_test;

namespace {

// Summary line of S perk 0; the summary rows expect it after a rank prefix such as "1/3" or "2/3",
// so only the text after the prefix is held here.
const QString kGladiatorLine =
    QStringLiteral("角斗士：现在你的单手近战武器造成伤害+10/15/20%的伤害");
// Caption of Check5 with its inner run of spaces kept; the same text must appear both on the
// mutations page and as that mutation's summary row.
const QString kHawkEyes = QStringLiteral("鹰眼：    +25%暴击伤害，+4感知（P），-4力量（S）");

// Every number of the attribute panel and of the perk columns' heads.
Snapshot numbersOf(const QWidget* window) {
    // Filters the full snapshot down to the numeric labels and texts, so captions and other
    // widgets never show up in changesBetween.
    return only(snapshot(window), numberNames());
}

// Clicks as a user would: a button or box by name, or "List<n>#<row>" for a perk row.
void perform(const QWidget* window, const QStringList& clicks) {
    // Clicks run strictly in list order, since later steps such as a rank button act on whatever
    // an earlier row click selected.
    for (const QString& what : clicks) {
        if (what.contains('#')) {
            // "List4#7" splits at the first '#' into the list name "List4" and row 7; section(1)
            // takes everything after that '#'.
            clickRow(window, what.section('#', 0, 0), what.section('#', 1).toInt());
        } else {
            click(window, what);
        }
    }
}

QStringList summaryRows(const QWidget* window) {
    // Each summary entry is followed by an empty row in every expectation below, so n entries give
    // 2n rows.
    return rowsOf(window, "List8");
}

}  // namespace

// Each case starts from mainWindow() and measures against what it reads there, so the
// empty-summary and start-value expectations rely on a window with no ranks and no mutations.
class MutationsSummaryTest : public WindowTest {
    Q_OBJECT
  private slots:
    // From the mutations page, the clicks in order and the texts they leave; every number
    // not named keeps its start text.
    void mutationNumbers_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("texts");

        // With S at its start value, Check2 alone moves fz from 155 to 135 (-20) and ap from 105
        // to 145 (+40), compared with the values seen after the box is turned off again.
        QTest::newRow("Check2 on")
            << QStringList{"Check2"}
            << QStringList{"Labela1=+4", "Labels1=-4", "Labelfz=135", "Labelap=145"};
        // Switching the same box off must restore every number exactly, so nothing may be left
        // over from the bonus.
        QTest::newRow("Check2 on and off") << QStringList{"Check2", "Check2"} << QStringList{};
        // Check17 cancels Check2's +4 on a1 and takes 40 off ap: 145 - 40 = 105.
        QTest::newRow("Check2 then Check17")
            << QStringList{"Check2", "Check17"}
            << QStringList{"Labela1=+0", "Labels1=-4", "Labelfz=135", "Labelap=105"};
        // With only Check17 left, a1 is -4, s1 is back to +0, fz returns to 155 and ap is 105 - 40
        // = 65.
        QTest::newRow("Check2 and Check17, then Check2 off")
            << QStringList{"Check2", "Check17", "Check2"}
            << QStringList{"Labela1=-4", "Labels1=+0", "Labelfz=155", "Labelap=65"};
        // Expected totals with all eight bonus boxes on; the same list serves both click orders,
        // so the sums must not depend on order.
        const QStringList allEight = {
            "Labels1=-11", "Labelp1=+4",  "Labele1=-3",   "Labeli1=+2",   "Labela1=+0",
            "Labels4=+2",  "Labelp4=+2",  "Labele4=+2",   "Labelc4=+2",   "Labeli4=+2",
            "Labela4=+2",  "Labell4=+2",  "Labelfz4=+10", "Labelhp4=+10", "Labelap4=+20",
            "Labelfz=120", "Labelhp=185", "Labelap=80",
        };
        // The "4"-suffixed labels come from Check12, which sets each of them to +2 and fz4/hp4/ap4
        // to +10/+10/+20.
        QTest::newRow("all eight, box order")
            << QStringList{"Check1",  "Check2",  "Check5",  "Check6",
                           "Check12", "Check13", "Check15", "Check17"}
            << allEight;
        QTest::newRow("all eight, mixed order")
            << QStringList{"Check17", "Check6",  "Check13", "Check1",
                           "Check15", "Check12", "Check5",  "Check2"}
            << allEight;
        // Turning all eight off in a different order than they went on must return every number to
        // its start text.
        QTest::newRow("all eight, then all off")
            << QStringList{"Check1",  "Check2",  "Check5",  "Check6", "Check12", "Check13",
                           "Check15", "Check17", "Check13", "Check2", "Check17", "Check1",
                           "Check6",  "Check15", "Check12", "Check5"}
            << QStringList{};
        // Raising S before or after Check2 must give the same result; fz ends at 140, 5 above the
        // 135 that Check2 alone leaves.
        QTest::newRow("S raised, then Check2")
            << QStringList{"Command1p", "Check2"}
            << QStringList{"Text1=2",    "Text0=48",    "Text01=2",   "Labela1=+4",
                           "Labels1=-4", "Labelfz=140", "Labelap=145"};
        QTest::newRow("Check2, then S raised")
            << QStringList{"Check2", "Command1p"}
            << QStringList{"Text1=2",    "Text0=48",    "Text01=2",   "Labela1=+4",
                           "Labels1=-4", "Labelfz=140", "Labelap=145"};
        // Option1 opens the perks page, List4#7 picks row 7 and Command14p adds one rank; c4 shows
        // +5, the +2 from Check12 plus +3 from that rank.
        QTest::newRow("Check12, then C7 rank 1")
            << QStringList{"Check12", "Option1", "List4#7", "Command14p"}
            << QStringList{"Text04=0",   "Text14=1",     "Labels4=+2",   "Labelp4=+2",
                           "Labele4=+2", "Labelc4=+5",   "Labeli4=+2",   "Labela4=+2",
                           "Labell4=+2", "Labelfz4=+10", "Labelhp4=+10", "Labelap4=+20"};
        // Option2 is clicked again before Check12 because the perk clicks moved the window to the
        // perks page.
        QTest::newRow("C7 rank 1, then Check12")
            << QStringList{"Option1", "List4#7", "Command14p", "Option2", "Check12"}
            << QStringList{"Text04=0",   "Text14=1",     "Labels4=+2",   "Labelp4=+2",
                           "Labele4=+2", "Labelc4=+5",   "Labeli4=+2",   "Labela4=+2",
                           "Labell4=+2", "Labelfz4=+10", "Labelhp4=+10", "Labelap4=+20"};
        // With Check12 off only the rank's own +3 on c4 remains; every other 4-suffixed label
        // returns to its start.
        QTest::newRow("Check12 and C7 rank 1, then Check12 off")
            << QStringList{"Check12", "Option1", "List4#7", "Command14p", "Option2", "Check12"}
            << QStringList{"Text04=0", "Text14=1", "Labelc4=+3"};
        // Command14m removes the rank before Check12 goes off, so the build ends where it began
        // and no number may differ.
        QTest::newRow("Check12 and C7 rank 1, then the rank taken away")
            << QStringList{"Check12",    "Option1", "List4#7", "Command14p",
                           "Command14m", "Option2", "Check12"}
            << QStringList{};
    }
    void mutationNumbers() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, texts);
        QWidget* w = mainWindow();
        // Taken before any click, so every number the row does not name must keep its start text.
        Snapshot expected = numbersOf(w);

        // Switches to the mutations page first so the Check boxes in the clicks are the ones acted
        // on.
        click(w, "Option2");
        perform(w, clicks);
        // Overwrites the expected entries by splitting each text at its first '='; "Labela1=+4"
        // sets Labela1 to "+4".
        for (const QString& text : texts) expected[text.section('=', 0, 0)] = text.section('=', 1);
        // changesBetween yields an empty string on a match, so any difference is printed as the
        // failure text.
        QCOMPARE(changesBetween(expected, numbersOf(w)), QString());
    }

    void descriptiveMutationsChangeNoNumber() {
        QWidget* w = mainWindow();
        // Two attribute steps come first, so the baseline is a changed build rather than the start
        // values.
        click(w, "Command1p");
        click(w, "Command6p");
        const Snapshot before = numbersOf(w);
        click(w, "Option2");
        // Boxes stay on as the loop goes, so each check compares the running combination against
        // the same baseline.
        for (int box : {3, 4, 7, 8, 9, 10, 11, 14, 16, 18, 19}) {
            const QString name = "Check" + QString::number(box);
            click(w, name);
            // Confirms the click really toggled the box, or an unchanged number would prove
            // nothing.
            QVERIFY2(isChecked(w, name), qPrintable(name));
            const QString on = changesBetween(before, numbersOf(w));
            QVERIFY2(on.isEmpty(), qPrintable(name + " on: " + on));
        }
        // A few boxes are then switched off in non-box order, and the numbers must still not move.
        for (int box : {3, 19, 4}) {
            const QString name = "Check" + QString::number(box);
            click(w, name);
            const QString off = changesBetween(before, numbersOf(w));
            QVERIFY2(off.isEmpty(), qPrintable(name + " off: " + off));
        }
    }

    void spaceBarTogglesLikeAClick() {
        QWidget* w = mainWindow();
        click(w, "Option2");
        auto* box = find<QCheckBox>(w, "Check2");
        if (!box) return;
        box->setFocus();

        // A focused QCheckBox toggles on Space, which must run the same updates as a mouse click.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QCOMPARE(textOf(w, "Labela1"), QString("+4"));
        QCOMPARE(textOf(w, "Labels1"), QString("-4"));
        QCOMPARE(textOf(w, "Labelfz"), QString("135"));
        QCOMPARE(textOf(w, "Labelap"), QString("145"));

        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        // Off again, every value returns to its start text: fz 155 and ap 105.
        QCOMPARE(textOf(w, "Labela1"), QString("+0"));
        QCOMPARE(textOf(w, "Labels1"), QString("+0"));
        QCOMPARE(textOf(w, "Labelfz"), QString("155"));
        QCOMPARE(textOf(w, "Labelap"), QString("105"));
    }

    // Captions with inner runs of spaces and full-width punctuation, character for character.
    void captionsAsStored_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Check4") << "Check4"
                                << "变色龙：  在战斗中静止时隐身（未装备动力装甲）";
        QTest::newRow("Check5") << "Check5" << kHawkEyes;
        QTest::newRow("Check6") << "Check6"
                                << "Egghead（鸡蛋头？）：+6智力（I），-3力量（S），-3耐力（E）";
        QTest::newRow("Check16")
            << "Check16"
            << "魔鬼速度：增加武器装填速度，移动速度+20%，但你会饿/渴得更快（+50%）";
        QTest::newRow("Check17") << "Check17"
                                 << "爪子：    徒手伤害+25%并能造成流血效果，-4敏捷（A）";
    }
    void captionsAsStored() {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QWidget* w = mainWindow();
        click(w, "Option2");
        // Compares the box's text in the snapshot with the caption exactly, so trimmed spaces or
        // half-width punctuation would fail.
        QCOMPARE(snapshot(w).value(box), caption);
    }

    // Focus gives the list a current row without selecting it; the first arrow key then
    // selects the first row, not the one after it.
    void firstArrowKeySelectsTheFirstSummaryRow() {
        QWidget* w = mainWindow();
        // Two mutations on give two summary entries, each followed by an empty row: four rows.
        perform(w, {"Option2", "Check5", "Check12", "Option3"});
        auto* list = find<QListWidget>(w, "List8");
        if (!list) return;
        QCOMPARE(list->count(), 4);
        // TabFocusReason gives focus the way keyboard navigation would.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->isSelected());
    }

    void emptyBuildGivesNoSummaryRow() {
        QWidget* w = mainWindow();

        click(w, "Option3");
        // Option3 shows only Frame3, hiding the perks and mutations frames.
        QVERIFY(isShown(w, "Frame3"));
        QVERIFY(!isShown(w, "Frame1"));
        QVERIFY(!isShown(w, "Frame2"));
        QCOMPARE(summaryRows(w), QStringList());
        // An empty build must open no effect window alongside the summary.
        QVERIFY(shell().effectWindow() == nullptr);
    }

    // The clicks, then the summary page; rows ending in "*" are matched by their beginning.
    void summaryLines_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("rows");

        // One click of Command11p gives the "1/3" prefix, the first number following the clicks
        // made.
        QTest::newRow("S perk 0 at rank 1")
            << QStringList{"List1#0", "Command11p"} << QStringList{"1/3" + kGladiatorLine, ""};
        QTest::newRow("S perk 12 named as the effect table names it")
            << QStringList{"List1#12", "Command11p"} << QStringList{"1/3阻攻手：*", ""};
        // Command1p comes first, as in summaryRebuiltOnEachEntry where the same pair leads to a
        // "2/3" line; after two removals no row may remain.
        QTest::newRow("rank 2 and back to 0")
            << QStringList{"Command1p",  "List1#0",    "Command11p",
                           "Command11p", "Command11m", "Command11m"}
            << QStringList{};
        // The L perk is clicked first but its row comes after the S perk's; mutation rows come
        // after all perk rows.
        QTest::newRow("L perk, S perk, Check5")
            << QStringList{"List7#0", "Command17p", "List1#0", "Command11p", "Option2", "Check5"}
            << QStringList{"1/3" + kGladiatorLine, "", "1/3制药公司：*", "", kHawkEyes, ""};
        QTest::newRow("mutations in box order")
            << QStringList{"Option2", "Check19", "Check12", "Check3"}
            << QStringList{"食肉动物：食用肉类获得双倍收益且不会生病，但不能食用蔬菜", "",
                           "从众心理：组队时所有属性点+2，不组队时所有属性点-2",       "",
                           "放射性同位素：使用双手武器攻击时有机会给敌人造成辐射伤害", ""};
        QTest::newRow("mutation switched off")
            << QStringList{"Option2", "Check5", "Check5"} << QStringList{};
    }
    void summaryLines() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, rows);
        QWidget* w = mainWindow();
        perform(w, clicks);

        click(w, "Option3");
        const QStringList shown = summaryRows(w);
        // Sizes are compared first so the loop below never indexes past the shown rows.
        QCOMPARE(shown.size(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            const QString& want = rows[row];
            // "1/3阻攻手：*" loses its '*' via chopped(1) and matches any row starting with "1/3阻攻手：".
            const bool ok =
                want.endsWith('*') ? shown[row].startsWith(want.chopped(1)) : shown[row] == want;
            QVERIFY2(
                ok,
                qPrintable(
                    QString("row %1 is \"%2\", expected \"%3\"").arg(row).arg(shown[row], want)));
        }
    }

    void perksListedByAttributeThenListOrder() {
        QWidget* w = mainWindow();
        // Clicked out of order: I 3 twice, then I 0, then E 1.
        perform(w, {"Command5p", "Command5p", "List5#3", "Command15p", "Command15p", "List5#0",
                    "Command15p", "List3#1", "Command13p"});

        click(w, "Option3");
        const QStringList shown = summaryRows(w);
        QCOMPARE(shown.size(), 6);
        QVERIFY2(shown[0].startsWith("1/3单峰骆驼："), qPrintable(shown[0]));
        QVERIFY2(shown[2].startsWith("1/3急救箱："), qPrintable(shown[2]));
        QVERIFY2(shown[4].startsWith("2/3药剂师："), qPrintable(shown[4]));
        // Odd rows are the empty spacers, so their concatenation must be empty.
        QCOMPARE(shown[1] + shown[3] + shown[5], QString());
    }

    // Leaving the summary page empties it; coming back lists the build as it then stands.
    void summaryRebuiltOnEachEntry_data() {
        QTest::addColumn<QString>("leaveFor");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("perks page, a second rank")
            << "Option1" << QStringList{"Command1p", "Command11p"}
            << QStringList{"2/3" + kGladiatorLine, ""};
        QTest::newRow("mutations page, Check5")
            << "Option2" << QStringList{"Check5"}
            << QStringList{"1/3" + kGladiatorLine, "", kHawkEyes, ""};
        QTest::newRow("perks page, nothing changed")
            << "Option1" << QStringList{} << QStringList{"1/3" + kGladiatorLine, ""};
    }
    void summaryRebuiltOnEachEntry() {
        QFETCH(QString, leaveFor);
        QFETCH(QStringList, change);
        QFETCH(QStringList, rows);
        QWidget* w = mainWindow();
        // Builds one rank of S perk 0 and opens the summary, giving the baseline two rows.
        perform(w, {"List1#0", "Command11p", "Option3"});
        QCOMPARE(summaryRows(w), (QStringList{"1/3" + kGladiatorLine, ""}));

        // Neither a second click on the page nor attribute steps change its lines.
        perform(w, {"Option3", "Command1p", "Command7p", "Command7m"});
        QCOMPARE(summaryRows(w), (QStringList{"1/3" + kGladiatorLine, ""}));

        click(w, leaveFor);
        // Leaving for either page must clear the list at once, not just on the next visit.
        QCOMPARE(summaryRows(w), QStringList());
        perform(w, change);
        click(w, "Option3");
        // The rows must reflect the change made while away, or the earlier rows if nothing
        // changed.
        QCOMPARE(summaryRows(w), rows);
    }

    void wideSummaryRowCanBeScrolledTo() {
        QWidget* w = mainWindow();
        // One rank of List4 row 3 gives a single entry plus its empty row.
        perform(w, {"List4#3", "Command14p", "Option3"});  // the longest effect line
        auto* list = find<QListWidget>(w, "List8");
        if (!list) return;
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().startsWith("1/4保镖："));

        // With the bar forced off, a wide row could never be scrolled to its end.
        QVERIFY(list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        // No stored line is wider than the list at its own size; a narrower list makes
        // this one wider than the view, and scrolling must still reach its end.
        list->resize(list->width() / 3, list->height());
        // QTRY_VERIFY polls because the scroll range is set only after the list lays itself out
        // again.
        QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        // Once scrolled to the maximum, the row's left edge is negative by the scrolled amount;
        // adding the text width must land inside the viewport, proving the text's end is visible.
        const QRect row = list->visualItemRect(list->item(0));
        const int textWidth = list->fontMetrics().horizontalAdvance(list->item(0)->text());
        QVERIFY2(row.left() + textWidth <= list->viewport()->width(),
                 qPrintable(QString("text ends at %1, view is %2 wide")
                                .arg(row.left() + textWidth)
                                .arg(list->viewport()->width())));
    }
};

// QTEST_MAIN runs every private slot; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(MutationsSummaryTest)
#include "mutations_summary_test.moc"
