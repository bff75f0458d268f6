// The perk columns: selecting a perk, buying and selling ranks, the perks whose ranks cost
// more than one point or move other numbers, the information panel under the columns, and
// the rows as the lists paint them.
#include <QSignalSpy>
#include <QStyledItemDelegate>

#include "controls/list_box.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

// Label004 shows this text in place of a cost once the selected perk has reached its last rank;
// the checks compare it whole, so any change to the window's wording must be made here too.
const QString kMaxRank = QStringLiteral("已到达最高等级");

QString n(int column) {
    return QString::number(column);
}

// For example, listName(3) is "List3", the E column's perk list.
QString listName(int column) {
    return "List" + n(column);
}

// The snapshot keys of a perk row's text and rank, and of a perk list's selected rows.
QString rowKey(int column, int perk) {
    // rowKey(5, 0) is "List5[0]" and rankKey(5, 0) is "List5[0] rank"; these keys must match the
    // snapshot's spelling exactly, or shown() falls back to "(none)".
    return QString("List%1[%2]").arg(column).arg(perk);
}
QString rankKey(int column, int perk) {
    return rowKey(column, perk) + " rank";
}
// selectionKey(5) is "List5 selected", whose value holds the selected row numbers, such as "23",
// or an empty text when no row is selected.
QString selectionKey(int column) {
    return listName(column) + " selected";
}

// One entry of what the window shows; "(none)" when it shows no such thing.
QString shown(const QWidget* window, const QString& key) {
    // The "(none)" default keeps a missing key apart from an empty text. A check that expects
    // QString() therefore needs the key to be present with an empty value.
    return snapshot(window).value(key, "(none)");
}

// Every number of the attribute panel and the perk columns, the two values of the
// information panel, and the text and rank of one perk row.
Snapshot numbersOf(const QWidget* window, int column, int perk) {
    // Taking the same set of keys before and after a step lets changesBetween report every number
    // that moved, the panel's rank (Label003) and next cost (Label004) included. An empty result
    // means nothing moved.
    return only(snapshot(window),
                numberNames() + QStringList{"Label003", "Label004", rowKey(column, perk),
                                            rankKey(column, perk)});
}

// "Name=text Name=text": the texts that a step changes (or must leave as they are); "row"
// and "rank" name the text and the rank of the perk's row.
Snapshot parseTexts(const QStringList& assignments, int column, int perk) {
    // Later assignments to the same key override earlier ones. A value keeps everything after the
    // first '=', so "Label004=" + kMaxRank works whatever that text holds.
    Snapshot texts;
    for (const QString& assignment : assignments) {
        // A word with no '=' gives -1 here; left(-1) and mid(0) then both return the whole word.
        // Every step word after its action carries an '='.
        const qsizetype equals = assignment.indexOf('=');
        QString key = assignment.left(equals);
        // The short names are resolved per call, so "row" in a P17 step becomes "List2[17]" and
        // "rank" becomes "List2[17] rank".
        if (key == "row") key = rowKey(column, perk);
        if (key == "rank") key = rankKey(column, perk);
        texts[key] = assignment.mid(equals + 1);
    }
    return texts;
}

// The part of a row that the list shows: rows can be wider than the list.
QRect rowOnScreen(const QListWidget* list, int row) {
    // Clipping to the viewport drops the part of a wide row past the right edge and the part of a
    // row scrolled past the bottom. The grab then covers only pixels the list really paints.
    return list->visualItemRect(list->item(row)).intersected(list->viewport()->rect());
}

// The rows of a list that are on screen from top to bottom.
QList<int> rowsOnScreen(const QListWidget* list) {
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        const QRect shown = rowOnScreen(list, row);
        // Only rows whose whole height is visible count. A row cut off at the bottom, or one fully
        // off screen (its intersection is empty), is left out, so the images compared later are
        // always full rows.
        if (shown.height() == list->visualItemRect(list->item(row)).height()) rows << row;
    }
    return rows;
}

// A row as the list paints it.
QImage rowImage(const QListWidget* list, int row) {
    // The rectangle is in viewport coordinates, so grabbing the viewport rather than the list
    // keeps the frame out of the picture.
    return list->viewport()->grab(rowOnScreen(list, row)).toImage();
}

QList<QImage> rowImages(const QListWidget* list, const QList<int>& rows) {
    QList<QImage> images;
    // The images keep the order of rows, so images from different paint passes line up by index.
    for (int row : rows) images << rowImage(list, row);
    return images;
}

// The palette with the selection of an inactive window in grey with dark text.
QPalette greySelectionWhenInactive(QPalette palette) {
    // Only the Inactive colour group changes, so the active selection keeps the style's own
    // colours. Rows painted by the list's delegate and by QStyledItemDelegate then meet the same
    // palette.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xdc, 0xdc, 0xdc));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    return palette;
}

bool panelShown(const QWidget* window) {
    // The panel counts as shown only when all four labels are visible: the two captions, the
    // current rank (Label003) and the next rank's cost (Label004). One visible label is not
    // enough.
    for (const char* name : {"Label001", "Label002", "Label003", "Label004"}) {
        if (!isShown(window, name)) return false;
    }
    return true;
}

}  // namespace

// Each slot starts from mainWindow() and reads numbers that follow one pattern. Each attribute
// starts at 1 with 49 shared points in Text0. Each raise moves one point from Text0 to the
// attribute (TextN) and gives one free perk point (Text0N). Text1N shows the selected perk's rank.
class PerkColumnsTest : public WindowTest {
    Q_OBJECT
  private slots:
    void firstAidRankBoughtRefusedAndSold() {
        QWidget* w = mainWindow();
        QVERIFY(!panelShown(w));

        clickRow(w, "List5", 0);
        QCOMPARE(textOf(w, "Text15"), QString("0"));
        QVERIFY2(textOf(w, "Label10").startsWith("急救箱："), qPrintable(textOf(w, "Label10")));
        QVERIFY(panelShown(w));
        QCOMPARE(textOf(w, "Label001"), QString("当前等级"));
        QCOMPARE(textOf(w, "Label002"), QString("下一级消耗"));
        QCOMPARE(textOf(w, "Label003"), QString("0"));
        QCOMPARE(textOf(w, "Label004"), QString("1"));

        click(w, "Command15p");
        QCOMPARE(textOf(w, "Text05"), QString("0"));
        QCOMPARE(textOf(w, "Text15"), QString("1"));
        QCOMPARE(shown(w, rowKey(5, 0)), QString("1/3急救箱"));
        QCOMPARE(shown(w, rankKey(5, 0)), QString("1"));
        QCOMPARE(shown(w, selectionKey(5)), QString("0"));
        QCOMPARE(textOf(w, "Label003"), QString("1"));
        QCOMPARE(textOf(w, "Label004"), QString("1"));

        // Another column's perk takes the panel; the refused "+" of the I column still
        // refreshes it for the I column's own perk, but leaves the effect text alone.
        clickRow(w, "List1", 16);
        // The panel now describes the S perk at rank 0; Label004 is "1" only because that perk's
        // next rank also costs one point.
        QCOMPARE(textOf(w, "Label004"), QString("1"));
        QCOMPARE(textOf(w, "Label003"), QString("0"));
        const QString strongBack = textOf(w, "Label10");
        const Snapshot before = numbersOf(w, 5, 0);
        click(w, "Command15p");
        Snapshot refreshed = before;
        refreshed["Label003"] = "1";
        QCOMPARE(changesBetween(refreshed, numbersOf(w, 5, 0)), QString());
        QCOMPARE(textOf(w, "Label003"), QString("1"));
        QCOMPARE(textOf(w, "Label004"), QString("1"));
        QCOMPARE(textOf(w, "Label10"), strongBack);

        // Selling is allowed even while the panel shows another column's perk; it acts on List5's
        // selected row and returns its one point.
        click(w, "Command15m");
        QCOMPARE(textOf(w, "Text05"), QString("1"));
        QCOMPARE(textOf(w, "Text15"), QString("0"));
        QCOMPARE(shown(w, rowKey(5, 0)), QString("0/3急救箱"));
        QCOMPARE(shown(w, rankKey(5, 0)), QString("0"));
        QCOMPARE(textOf(w, "Label003"), QString("0"));
        QCOMPARE(textOf(w, "Label004"), QString("1"));
    }

    void singleRankPerkStopsAtItsMaximum() {
        QWidget* w = mainWindow();
        click(w, "Command5p");  // I free perk points "2"

        clickRow(w, "List5", 1);
        click(w, "Command15p");
        QCOMPARE(textOf(w, "Text05"), QString("1"));
        QCOMPARE(textOf(w, "Text15"), QString("1"));
        QCOMPARE(shown(w, rowKey(5, 1)), QString("1/1骇客"));
        QCOMPARE(textOf(w, "Label004"), kMaxRank);

        const Snapshot atMax = numbersOf(w, 5, 1);
        // Two more presses check that the refusal holds on repeat and that no number moves,
        // Label004 included.
        clickTimes(w, "Command15p", 2);
        QCOMPARE(changesBetween(atMax, numbersOf(w, 5, 1)), QString());
        QCOMPARE(textOf(w, "Label004"), kMaxRank);
    }

    // Nothing is written and the panel stays as it was.
    void buttonsWithoutRankOrSelectionDoNothing_data() {
        // Fourteen rows, one for each column's "-" and "+" ("Command11m" to "Command17p"), each
        // pressed in a window where no perk row has ever been selected.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("button");
        for (int column = 1; column <= 7; ++column) {
            for (const char* button : {"m", "p"}) {
                const QString name = "Command1" + n(column) + button;
                QTest::newRow(qPrintable(name)) << column << name;
            }
        }
    }
    void buttonsWithoutRankOrSelectionDoNothing() {
        QFETCH(int, column);
        QFETCH(QString, button);
        QWidget* w = mainWindow();
        // Row 0 stands in for the column's perk only to fix the snapshot keys; no row is selected,
        // so no row's text or rank may change either.
        const Snapshot start = numbersOf(w, column, 0);

        click(w, button);
        QCOMPARE(changesBetween(start, numbersOf(w, column, 0)), QString());
        QVERIFY(!panelShown(w));
        QCOMPARE(textOf(w, "Label10"), QString());
        // The selection key must exist with an empty value: the press must not select a row as a
        // side effect.
        QCOMPARE(shown(w, selectionKey(column)), QString());
    }

    void minusAtRankZeroLeavesAnotherColumnsPanel() {
        QWidget* w = mainWindow();
        clickRow(w, "List1", 0);  // S: rank 0
        clickRow(w, "List5", 0);
        click(w, "Command15p");  // the panel shows the I perk at rank 1
        const Snapshot before = numbersOf(w, 1, 0);
        const QString effect = textOf(w, "Label10");

        click(w, "Command11m");
        QCOMPARE(changesBetween(before, numbersOf(w, 1, 0)), QString());
        QCOMPARE(textOf(w, "Label003"), QString("1"));
        QCOMPARE(textOf(w, "Label10"), effect);
    }

    // Free perk points of ten or more against a cost of 2 or 3 compare as numbers.
    void freePointsCompareAsNumbers_data() {
        // Each row raises the column's attribute `raises` times, selects `perk`, presses "+"
        // `pluses` times and expects the free points and row text afterwards. The attribute then
        // stands at raises + 1, and that is also the column's free perk points.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("raises");
        QTest::addColumn<int>("perk");
        QTest::addColumn<int>("pluses");
        QTest::addColumn<QString>("freeAfter");
        QTest::addColumn<QString>("rowAfter");
        // Traced: 12 raises of P give 13 free points; this perk's single rank costs 2, leaving
        // "11". Compared as text, "13" would sort before "2", so the buy would wrongly be refused.
        QTest::newRow("P28 from 13") << 2 << 12 << 28 << 1 << "11"
                                     << "1/1夜行动物";
        QTest::newRow("P17 from 11") << 2 << 10 << 17 << 1 << "9"
                                     << "1/1觉察力";
        QTest::newRow("E25 from 11") << 3 << 10 << 25 << 1 << "8"
                                     << "1/1品酒家";
        QTest::newRow("E30 from 10") << 3 << 9 << 30 << 1 << "8"
                                     << "1/3赋命者";
        QTest::newRow("C8 from 12") << 4 << 11 << 8 << 1 << "10"
                                    << "1/1军医";
        // Ten C points pay 2 for the first rank and 3 for the second, leaving 10 − 2 − 3 = 5.
        QTest::newRow("C13 twice from 10") << 4 << 9 << 13 << 2 << "5"
                                           << "2/2派对男/女孩";
    }
    void freePointsCompareAsNumbers() {
        QFETCH(int, column);
        QFETCH(int, raises);
        QFETCH(int, perk);
        QFETCH(int, pluses);
        QFETCH(QString, freeAfter);
        QFETCH(QString, rowAfter);
        QWidget* w = mainWindow();
        clickTimes(w, "Command" + n(column) + "p", raises);
        // This check pins the starting free points, so a wrong count from raising is reported
        // before the perk is bought.
        QCOMPARE(textOf(w, "Text0" + n(column)), QString::number(raises + 1));

        clickRow(w, "List" + n(column), perk);
        clickTimes(w, "Command1" + n(column) + "p", pluses);
        QCOMPARE(textOf(w, "Text0" + n(column)), freeAfter);
        QCOMPARE(textOf(w, "Text1" + n(column)), QString::number(pluses));
        QCOMPARE(shown(w, rowKey(column, perk)), rowAfter);
    }

    // After the setup clicks, each step is an action and the texts it leaves; every number
    // not named must keep its text. Actions: "select" (click the perk's row), "+" and "-"
    // of the perk's column, or the name of any other button. "row" and "rank" are the
    // perk row's text and rank.
    void perksWithOwnCostsOrEffects_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("perk");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("steps");

        // Three raises put S at 4 with four free points. Each rank adds 10 to carry weight
        // (170→210), and an S raise adds 5 (210→215). The bare "+" at rank 4 must change nothing,
        // even with a free point. S can then drop to 4 again because that point was never spent.
        QTest::newRow("S16 carry weight")
            << 1 << 16 << QStringList{"Command1p", "Command1p", "Command1p"}
            << QStringList{
                   "select Text1=4 Text01=4 Labelfz=170 Label003=0 Label004=1",
                   "+ Text01=3 Text11=1 Labelfz=180 row=1/4强背 rank=1 Label003=1",
                   "+ Text01=2 Text11=2 Labelfz=190 row=2/4强背 rank=2 Label003=2",
                   "+ Text01=1 Text11=3 Labelfz=200 row=3/4强背 rank=3 Label003=3",
                   "+ Text01=0 Text11=4 Labelfz=210 row=4/4强背 rank=4 Label003=4 Label004=" +
                       kMaxRank,
                   "Command1p Text1=5 Text0=45 Text01=1 Labelfz=215",
                   "+",
                   "Command1m Text1=4 Text0=46 Text01=0 Labelfz=210",
                   "- Text01=1 Text11=3 Labelfz=200 row=3/4强背 rank=3 Label003=3 Label004=1",
                   "- Text01=2 Text11=2 Labelfz=190 row=2/4强背 rank=2 Label003=2",
                   "- Text01=3 Text11=1 Labelfz=180 row=1/4强背 rank=1 Label003=1",
                   "- Text01=4 Text11=0 Labelfz=170 row=0/4强背 rank=0 Label003=0",
                   "-",
               };
        // Each rank adds 1 to S and P and 5 to carry weight in the Night column (3). Selling the
        // last rank shows the bonuses as "+0", not as empty text.
        QTest::newRow("P15 night bonuses")
            << 2 << 15 << QStringList{"Command2p", "Command2p"}
            << QStringList{
                   "select Text02=3 Label003=0 Label004=1",
                   "+ Text02=2 Text12=1 row=1/3夜猫子 rank=1 Label003=1 "
                   "Labels3=+1 Labelp3=+1 Labelfz3=+5",
                   "+ Text02=1 Text12=2 row=2/3夜猫子 rank=2 Label003=2 "
                   "Labels3=+2 Labelp3=+2 Labelfz3=+10",
                   "+ Text02=0 Text12=3 row=3/3夜猫子 rank=3 Label003=3 Label004=" + kMaxRank +
                       " Labels3=+3 Labelp3=+3 Labelfz3=+15",
                   "- Text02=1 Text12=2 row=2/3夜猫子 rank=2 Label003=2 Label004=1 "
                   "Labels3=+2 Labelp3=+2 Labelfz3=+10",
                   "- Text02=2 Text12=1 row=1/3夜猫子 rank=1 Label003=1 "
                   "Labels3=+1 Labelp3=+1 Labelfz3=+5",
                   "- Text02=3 Text12=0 row=0/3夜猫子 rank=0 Label003=0 "
                   "Labels3=+0 Labelp3=+0 Labelfz3=+0",
               };
        // At P=1 only one point is free, so the first "+" is refused and its "row=0/1…" entry only
        // restates the row's text. One raise makes two points, exactly the cost; selling returns
        // both, so 1 + 2 gives "3".
        QTest::newRow("P17 costs 2")
            << 2 << 17 << QStringList{}
            << QStringList{
                   "select Text02=1 Label003=0 Label004=2",
                   "+ row=0/1觉察力",
                   "Command2p Text2=2 Text0=48 Text02=2",
                   "+ Text02=0 Text12=1 row=1/1觉察力 rank=1 Label003=1 Label004=" + kMaxRank,
                   "Command2p Text2=3 Text0=47 Text02=1",
                   "+",
                   "- Text02=3 Text12=0 row=0/1觉察力 rank=0 Label003=0 Label004=2",
               };
        QTest::newRow("P28 costs 2")
            << 2 << 28 << QStringList{"Command2p"}
            << QStringList{
                   "select Text02=2 Label003=0 Label004=2",
                   "+ Text02=0 Text12=1 row=1/1夜行动物 rank=1 Label003=1 Label004=" + kMaxRank,
                   "- Text02=2 Text12=0 row=0/1夜行动物 rank=0 Label003=0 Label004=2",
               };
        // Each rank adds 1 to S and E, and 5 to carry weight and to hit points, all in the Day
        // column (2). The hit points value itself (Labelhp, 260 at E=3) does not move.
        QTest::newRow("E15 day bonuses")
            << 3 << 15 << QStringList{"Command3p", "Command3p"}
            << QStringList{
                   "select Text03=3 Labelhp=260 Label003=0 Label004=1",
                   "+ Text03=2 Text13=1 row=1/3太阳能充电 rank=1 Label003=1 "
                   "Labels2=+1 Labele2=+1 Labelfz2=+5 Labelhp2=+5",
                   "+ Text03=1 Text13=2 row=2/3太阳能充电 rank=2 Label003=2 "
                   "Labels2=+2 Labele2=+2 Labelfz2=+10 Labelhp2=+10",
                   "+ Text03=0 Text13=3 row=3/3太阳能充电 rank=3 Label003=3 Label004=" + kMaxRank +
                       " Labels2=+3 Labele2=+3 Labelfz2=+15 Labelhp2=+15",
                   "- Text03=1 Text13=2 row=2/3太阳能充电 rank=2 Label003=2 Label004=1 "
                   "Labels2=+2 Labele2=+2 Labelfz2=+10 Labelhp2=+10",
                   "- Text03=2 Text13=1 row=1/3太阳能充电 rank=1 Label003=1 "
                   "Labels2=+1 Labele2=+1 Labelfz2=+5 Labelhp2=+5",
                   "- Text03=3 Text13=0 row=0/3太阳能充电 rank=0 Label003=0 "
                   "Labels2=+0 Labele2=+0 Labelfz2=+0 Labelhp2=+0",
               };
        // Each rank adds 20 to hit points in the Night column only: Labelhp3 goes +20, then +40.
        QTest::newRow("E20 night hit points")
            << 3 << 20 << QStringList{"Command3p"}
            << QStringList{
                   "select Text03=2 Label003=0 Label004=1",
                   "+ Text03=1 Text13=1 row=1/2夜间坚韧 rank=1 Label003=1 Labelhp3=+20",
                   "+ Text03=0 Text13=2 row=2/2夜间坚韧 rank=2 Label003=2 Label004=" + kMaxRank +
                       " Labelhp3=+40",
                   "- Text03=1 Text13=1 row=1/2夜间坚韧 rank=1 Label003=1 Label004=1 Labelhp3=+20",
                   "- Text03=2 Text13=0 row=0/2夜间坚韧 rank=0 Label003=0 Labelhp3=+0",
               };
        // A cost of 3 needs E at 3. Each E raise adds 5 hit points (250 at E=1, then 255 and 260),
        // and the two raises in the steps bring the free points to 3.
        QTest::newRow("E25 costs 3")
            << 3 << 25 << QStringList{}
            << QStringList{
                   "select Text03=1 Label003=0 Label004=3",
                   "+ row=0/1品酒家",
                   "Command3p Text3=2 Text0=48 Text03=2 Labelhp=255",
                   "Command3p Text3=3 Text0=47 Text03=3 Labelhp=260",
                   "+ Text03=0 Text13=1 row=1/1品酒家 rank=1 Label003=1 Label004=" + kMaxRank,
                   "- Text03=3 Text13=0 row=0/1品酒家 rank=0 Label003=0 Label004=3",
               };
        // The first rank costs 2 and later ranks cost 1, so Label004 goes from 2 to 1. Each rank
        // adds 15 to Labelhp. Selling rank 1 returns both points: Text03 goes from 2 to 4.
        QTest::newRow("E30 hit points, first rank costs 2")
            << 3 << 30 << QStringList{"Command3p"}
            << QStringList{
                   "select Text03=2 Labelhp=255 Label003=0 Label004=2",
                   "+ Text03=0 Text13=1 row=1/3赋命者 rank=1 Labelhp=270 Label003=1 Label004=1",
                   "- Text03=2 Text13=0 row=0/3赋命者 rank=0 Labelhp=255 Label003=0 Label004=2",
                   "+ Text03=0 Text13=1 row=1/3赋命者 rank=1 Labelhp=270 Label003=1 Label004=1",
                   "Command3p Text3=3 Text0=47 Text03=1 Labelhp=275",
                   "Command3p Text3=4 Text0=46 Text03=2 Labelhp=280",
                   "+ Text03=1 Text13=2 row=2/3赋命者 rank=2 Labelhp=295 Label003=2",
                   "+ Text03=0 Text13=3 row=3/3赋命者 rank=3 Labelhp=310 Label003=3 Label004=" +
                       kMaxRank,
                   "- Text03=1 Text13=2 row=2/3赋命者 rank=2 Labelhp=295 Label003=2 Label004=1",
                   "- Text03=2 Text13=1 row=1/3赋命者 rank=1 Labelhp=280 Label003=1",
                   "- Text03=4 Text13=0 row=0/3赋命者 rank=0 Labelhp=265 Label003=0 Label004=2",
               };
        // The same cost pattern in the C column: five free points after three raises and 2 + 1 + 1
        // spent. Selling returns 1, 1, then 2 (0→1→2→4).
        QTest::newRow("C2 first rank costs 2")
            << 4 << 2 << QStringList{"Command4p", "Command4p", "Command4p"}
            << QStringList{
                   "select Text04=4 Label003=0 Label004=2",
                   "+ Text04=2 Text14=1 row=1/3独行侠 rank=1 Label003=1 Label004=1",
                   "+ Text04=1 Text14=2 row=2/3独行侠 rank=2 Label003=2",
                   "+ Text04=0 Text14=3 row=3/3独行侠 rank=3 Label003=3 Label004=" + kMaxRank,
                   "- Text04=1 Text14=2 row=2/3独行侠 rank=2 Label003=2 Label004=1",
                   "- Text04=2 Text14=1 row=1/3独行侠 rank=1 Label003=1",
                   "- Text04=4 Text14=0 row=0/3独行侠 rank=0 Label003=0 Label004=2",
               };
        // With C at 1 the single free point buys rank 1, which adds +3 to C in the Grouped column
        // (Labelc4, column 4).
        QTest::newRow("C7 grouped C bonus")
            << 4 << 7 << QStringList{}
            << QStringList{
                   "select Label003=0 Label004=1",
                   "+ Text04=0 Text14=1 row=1/2充满魅力 rank=1 Label003=1 Labelc4=+3",
                   "- Text04=1 Text14=0 row=0/2充满魅力 rank=0 Label003=0 Labelc4=+0",
               };
        QTest::newRow("C8 costs 2")
            << 4 << 8 << QStringList{}
            << QStringList{
                   "select Text04=1 Label003=0 Label004=2",
                   "+ row=0/1军医",
                   "Command4p Text4=2 Text0=48 Text04=2",
                   "+ Text04=0 Text14=1 row=1/1军医 rank=1 Label003=1 Label004=" + kMaxRank,
                   "- Text04=2 Text14=0 row=0/1军医 rank=0 Label003=0 Label004=2",
               };
        // The second rank costs 3. Lowering C to 4 is still allowed because only 2 points are
        // spent, but it leaves 2 free, so "+" is refused until C is raised again. Selling returns
        // 3, then 2.
        QTest::newRow("C13 ranks cost 2 and 3")
            << 4 << 13 << QStringList{"Command4p", "Command4p", "Command4p", "Command4p"}
            << QStringList{
                   "select Text04=5 Label003=0 Label004=2",
                   "+ Text04=3 Text14=1 row=1/2派对男/女孩 rank=1 Label003=1 Label004=3",
                   "Command4m Text4=4 Text0=46 Text04=2",
                   "+",
                   "Command4p Text4=5 Text0=45 Text04=3",
                   "+ Text04=0 Text14=2 row=2/2派对男/女孩 rank=2 Label003=2 Label004=" + kMaxRank,
                   "- Text04=3 Text14=1 row=1/2派对男/女孩 rank=1 Label003=1 Label004=3",
                   "- Text04=5 Text14=0 row=0/2派对男/女孩 rank=0 Label003=0 Label004=2",
               };
    }
    void perksWithOwnCostsOrEffects() {
        QFETCH(int, column);
        QFETCH(int, perk);
        QFETCH(QStringList, setup);
        QFETCH(QStringList, steps);
        QWidget* w = mainWindow();
        for (const QString& button : setup) click(w, button);

        // The expectation starts from the window after setup, so the setup clicks themselves are
        // never checked here.
        Snapshot expected = numbersOf(w, column, perk);
        for (const QString& step : steps) {
            // A bare "+" or "-" leaves words empty after takeFirst. parseTexts then adds nothing,
            // and the step checks that no number moved at all.
            QStringList words = step.split(' ', Qt::SkipEmptyParts);
            const QString action = words.takeFirst();
            if (action == "select") {
                clickRow(w, "List" + n(column), perk);
            } else if (action == "+" || action == "-") {
                // "+" and "-" always press the perk column's own buttons, e.g. "Command14p" for
                // column 4. Any other word is taken as a button name and pressed as it stands.
                click(w, "Command1" + n(column) + (action == "+" ? "p" : "m"));
            } else {
                click(w, action);
            }
            // The texts a step names are merged into the expectation, which carries over to later
            // steps. Each check therefore compares every number against the last text given for
            // it.
            expected.insert(parseTexts(words, column, perk));
            const QString wrong = changesBetween(expected, numbersOf(w, column, perk));
            // The step's own wording goes into the failure message, so a failing row points to the
            // step that broke.
            QVERIFY2(wrong.isEmpty(), qPrintable("after \"" + step + "\": " + wrong));
        }
    }

    // Positions next to the perks above: one point per rank and no other number moves.
    void neighboursOfThosePerksCostOne_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("perk");
        // The letter serves only to name data rows. addRow("%c%d") gives names such as "S15" or
        // "E29".
        struct Neighbours {
            char letter;
            int column;
            QList<int> perks;
        };
        const QList<Neighbours> neighbours = {
            {'S', 1, {15, 17}},
            {'P', 2, {14, 16, 18, 27}},
            {'E', 3, {14, 16, 19, 21, 24, 26, 29}},
            {'C', 4, {1, 3, 6, 9, 12, 14}},
        };
        for (const Neighbours& group : neighbours) {
            for (int perk : group.perks) {
                QTest::addRow("%c%d", group.letter, perk) << group.column << perk;
            }
        }
    }
    void neighboursOfThosePerksCostOne() {
        QFETCH(int, column);
        QFETCH(int, perk);
        QWidget* w = mainWindow();
        // Two raises bring the attribute to 3, so the column has three free perk points, enough
        // for any one-point rank.
        clickTimes(w, "Command" + n(column) + "p", 2);  // three free perk points

        clickRow(w, "List" + n(column), perk);
        QCOMPARE(textOf(w, "Label004"), QString("1"));
        const Snapshot selected = numbersOf(w, column, perk);
        const QString row = selected.value(rowKey(column, perk));
        // Row texts begin "rank/max", so the character at index 2 is the maximum when the rank has
        // one digit: for "0/1…" it is "1", and Label004 must then show kMaxRank after one
        // purchase.
        const bool singleRank = row.mid(2, 1) == "1";

        click(w, "Command1" + n(column) + "p");
        Snapshot bought = selected;
        bought.insert(parseTexts(
            {"Text0" + n(column) + "=2", "Text1" + n(column) + "=1", "row=1" + row.mid(1), "rank=1",
             "Label003=1", "Label004=" + (singleRank ? kMaxRank : QString("1"))},
            column, perk));
        QCOMPARE(changesBetween(bought, numbersOf(w, column, perk)), QString());

        click(w, "Command1" + n(column) + "m");
        // Selling must restore the whole snapshot taken right after selection, panel values
        // included.
        QCOMPARE(changesBetween(selected, numbersOf(w, column, perk)), QString());
    }

    void panelHalvesDescribeTwoColumns() {
        QWidget* w = mainWindow();
        // Raising C to 2 gives exactly the 2 points the first rank of C13 costs.
        click(w, "Command4p");  // C free perk points "2"
        clickRow(w, "List4", 13);
        clickRow(w, "List5", 1);
        QVERIFY(textOf(w, "Label10").startsWith("骇客："));

        click(w, "Command14p");  // buys rank 1 of the selected C perk for 2 points
        QVERIFY2(textOf(w, "Label10").startsWith("骇客："), qPrintable(textOf(w, "Label10")));
        QCOMPARE(textOf(w, "Text04"), QString("0"));
        QCOMPARE(shown(w, rowKey(4, 13)), QString("1/2派对男/女孩"));
        QCOMPARE(textOf(w, "Label003"), QString("1"));
        QCOMPARE(textOf(w, "Label004"), QString("3"));
        QCOMPARE(textOf(w, "Text15"), QString("0"));
        QCOMPARE(textOf(w, "Text05"), QString("1"));

        // Selling it gives back what it cost, whatever the panel showed in between.
        clickRow(w, "List5", 0);
        // The refund is the 2 the rank cost, not the 3 the panel showed as the next cost, so
        // Text04 goes from 0 back to 2.
        click(w, "Command14m");
        QVERIFY(textOf(w, "Label10").startsWith("急救箱："));
        QCOMPARE(textOf(w, "Text04"), QString("2"));
        QCOMPARE(textOf(w, "Label003"), QString("0"));
        QCOMPARE(textOf(w, "Label004"), QString("2"));
    }

    void spentPerkPointsHoldTheAttribute() {
        QWidget* w = mainWindow();
        // S goes to 2, so two free points. Both are spent on two ranks of the first S perk.
        click(w, "Command1p");
        clickRow(w, "List1", 0);
        clickTimes(w, "Command11p", 2);
        QCOMPARE(textOf(w, "Text01"), QString("0"));

        const Snapshot spent = numbersOf(w, 1, 0);
        // Lowering S would leave fewer points than are spent, so the press is refused and S stays
        // 2.
        click(w, "Command1m");
        QCOMPARE(changesBetween(spent, numbersOf(w, 1, 0)), QString());
        QCOMPARE(textOf(w, "Text1"), QString("2"));

        // Selling one rank frees a point, and then S can drop. Text0 is back to 49 and carry
        // weight to its starting 155, while the perk keeps rank 1.
        click(w, "Command11m");
        click(w, "Command1m");
        QCOMPARE(textOf(w, "Text1"), QString("1"));
        QCOMPARE(textOf(w, "Text0"), QString("49"));
        QCOMPARE(textOf(w, "Text01"), QString("0"));
        QCOMPARE(textOf(w, "Labelfz"), QString("155"));
        QCOMPARE(shown(w, rowKey(1, 0)), QString("1/3角斗士"));
    }

    // Focus gives a list a current row without selecting it; the first arrow key, up or down,
    // then chooses the first row, as a click on it would, and the next goes on from there.
    void firstArrowKeyChoosesTheFirstRow_data() {
        // effectName is the start of Label10's text for each column's first perk; half the rows
        // press Up, to show that Up also lands on row 0.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effectName");
        QTest::newRow("S, down") << 1 << int(Qt::Key_Down) << "角斗士：";
        QTest::newRow("P, up") << 2 << int(Qt::Key_Up) << "集中火力：";
        QTest::newRow("E, down") << 3 << int(Qt::Key_Down) << "铜肠铁胃：";
        QTest::newRow("C, up") << 4 << int(Qt::Key_Up) << "激励：";
        QTest::newRow("I, down") << 5 << int(Qt::Key_Down) << "急救箱：";
        QTest::newRow("A, down") << 6 << int(Qt::Key_Down) << "行动派男/女孩：";
        QTest::newRow("L, up") << 7 << int(Qt::Key_Up) << "制药公司：";
    }
    void firstArrowKeyChoosesTheFirstRow() {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QString, effectName);
        QWidget* w = mainWindow();
        auto* list = find<QListWidget>(w, listName(column));
        if (!list) return;
        // Tab focus gives the list a current row without selecting it, so the first key press is
        // what chooses row 0.
        list->setFocus(Qt::TabFocusReason);

        QTest::keyClick(list, Qt::Key(key));
        // Row 0 is chosen with all the effects of a click: the selection, the effect text, its
        // rank in Text1N, and the panel at rank 0 with a next cost of 1.
        QCOMPARE(shown(w, selectionKey(column)), QString("0"));
        QVERIFY2(textOf(w, "Label10").startsWith(effectName), qPrintable(textOf(w, "Label10")));
        QCOMPARE(textOf(w, "Text1" + n(column)), QString("0"));
        QVERIFY(panelShown(w));
        QCOMPARE(textOf(w, "Label003"), QString("0"));
        QCOMPARE(textOf(w, "Label004"), QString("1"));

        click(w, "Command1" + n(column) + "p");
        // Only the rank digit is checked: "+" must have bought row 0, the row the key chose.
        QCOMPARE(shown(w, rowKey(column, 0)).left(1), QString("1"));

        // The second Down goes on from row 0 to row 1, whose rank 0 replaces row 0's rank 1 in
        // Text1N.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(shown(w, selectionKey(column)), QString("1"));
        QCOMPARE(textOf(w, "Text1" + n(column)), QString("0"));
    }

    // A list reports each choice of a row once: a new row by mouse or key, and a click on
    // the row already selected.
    void eachChoiceOfARowIsReportedOnce() {
        auto* list = find<controls::ListBox>(mainWindow(), "List3");
        if (!list) return;
        // The first argument of each rowChosen emission is the row number read at the end.
        QSignalSpy chosen(list, &controls::ListBox::rowChosen);
        clickRow(list, 3);
        // The second click on row 3 changes nothing in the selection, yet it must still be
        // reported. The expected list is therefore 3, 3, 4, 7: four reports, not three.
        clickRow(list, 3);
        QTest::keyClick(list, Qt::Key_Down);
        clickRow(list, 7);
        QCOMPARE(chosen.size(), 4);
        QList<int> rows;
        for (const QList<QVariant>& arguments : chosen) rows << arguments.first().toInt();
        QCOMPARE(rows, QList<int>({3, 3, 4, 7}));
    }

    // The rank box follows the selected row; the row left keeps its rank.
    void selectingAnotherRowShowsItsRank_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("arrow keys") << true;
    }
    void selectingAnotherRowShowsItsRank() {
        QFETCH(bool, byKeys);
        QWidget* w = mainWindow();
        auto* list = find<QListWidget>(w, "List1");
        if (!list) return;
        // The key path moves from the current selection, so the row argument is unused there, and
        // the mouse path does not use the key. The two must agree for the steps below, which is
        // why Down goes to 1 and Up to 0.
        const auto select = [&](int row, Qt::Key key) {
            if (byKeys) {
                list->setFocus();
                QTest::keyClick(list, key);
            } else {
                clickRow(list, row);
            }
        };
        // S at 2 gives two free points; row 0 is bought to rank 1, leaving one point for the new
        // row.
        click(w, "Command1p");
        clickRow(list, 0);
        click(w, "Command11p");

        select(1, Qt::Key_Down);
        QCOMPARE(shown(w, selectionKey(1)), QString("1"));
        QCOMPARE(textOf(w, "Text11"), QString("0"));
        QVERIFY(textOf(w, "Label10").startsWith("旅行药店："));
        QCOMPARE(textOf(w, "Label003"), QString("0"));
        QCOMPARE(shown(w, rowKey(1, 0)), QString("1/3角斗士"));
        QCOMPARE(shown(w, rankKey(1, 0)), QString("1"));

        // Buying now raises row 1, not row 0, and spends the last free point (Text01 is "0").
        click(w, "Command11p");  // the new row's rank, not the first one's
        QCOMPARE(shown(w, rowKey(1, 1)), QString("1/3旅行药店"));
        QCOMPARE(shown(w, rowKey(1, 0)), QString("1/3角斗士"));
        QCOMPARE(textOf(w, "Text01"), QString("0"));

        select(0, Qt::Key_Up);
        QCOMPARE(shown(w, selectionKey(1)), QString("0"));
        QCOMPARE(textOf(w, "Text11"), QString("1"));
        // The whole effect text is compared here, not just its start. Going back by key or mouse
        // must restore the full text of row 0.
        QCOMPARE(textOf(w, "Label10"),
                 QString("角斗士：现在你的单手近战武器造成伤害+10/15/20%的伤害"));
        QCOMPARE(textOf(w, "Label003"), QString("1"));

        // "-" sells the row now selected, row 0: its text drops to 0/3 while row 1 keeps 1/3, and
        // one point returns.
        click(w, "Command11m");
        QCOMPARE(shown(w, rowKey(1, 0)), QString("0/3角斗士"));
        QCOMPARE(shown(w, rowKey(1, 1)), QString("1/3旅行药店"));
        QCOMPARE(textOf(w, "Text11"), QString("0"));
        QCOMPARE(textOf(w, "Text01"), QString("1"));
    }

    // Clicking the row already selected shows its perk again after work in another column.
    void clickOnTheSelectedRowShowsItAgain() {
        QWidget* w = mainWindow();
        clickRow(w, "List5", 0);
        clickRow(w, "List2", 3);
        click(w, "Command12p");
        QVERIFY(textOf(w, "Label10").startsWith("开锁："));
        QCOMPARE(textOf(w, "Label004"), kMaxRank);

        clickRow(w, "List5", 0);
        QVERIFY(textOf(w, "Label10").startsWith("急救箱："));
        QCOMPARE(textOf(w, "Label003"), QString("0"));
        QCOMPARE(textOf(w, "Label004"), QString("1"));
    }

    // Ctrl+click on the selected row does not take the selection away.
    void selectionCannotBeTakenAway() {
        QWidget* w = mainWindow();
        auto* list = find<QListWidget>(w, "List5");
        if (!list) return;
        click(w, "Command5p");
        clickRow(list, 23);
        click(w, "Command15p");
        // A Ctrl+click on a selected item could clear it in some selection modes. Here the row
        // must stay selected, and "-" must still act on it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(23)).center());

        QCOMPARE(shown(w, selectionKey(5)), QString("23"));
        QCOMPARE(textOf(w, "Text15"), QString("1"));
        click(w, "Command15m");
        QCOMPARE(shown(w, rowKey(5, 23)), QString("0/3高级用户"));
        QCOMPARE(textOf(w, "Text05"), QString("2"));
    }

    void perkRowsArePaintedAsTheToolkitPaintsThem_data() {
        // The three rows cover an unselected list and a selected row in an active and an inactive
        // window; the inactive case uses the grey selection set at 190.
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("active");
        QTest::newRow("no row selected") << false << true;
        QTest::newRow("a row selected, window active") << true << true;
        QTest::newRow("a row selected, window inactive") << true << false;
    }

    // The perk lists paint their rows themselves. Each row on screen must show its text: it
    // differs from the same row painted without text, and it is what the toolkit's own item
    // delegate paints for that text, selected or not, in the active window or in an inactive
    // one, whose selection many desktops draw in grey with dark text.
    void perkRowsArePaintedAsTheToolkitPaintsThem() {
        QFETCH(bool, selected);
        QFETCH(bool, active);
        QWidget* w = mainWindow();
        for (int column = 1; column <= 7; ++column) {
            auto* list = find<QListWidget>(w, listName(column));
            if (!list) return;
            list->setPalette(greySelectionWhenInactive(list->palette()));
            // Each list selects row 1, so when that row is on screen its pictures include a
            // selected row.
            if (selected) clickRow(list, 1);
        }
        // Showing and activating a second top-level window takes activation from the main window.
        // The object lives to the end of the slot, so the main window stays inactive while rows
        // are grabbed.
        QWidget otherWindow;
        if (!active) {
            otherWindow.show();
            otherWindow.activateWindow();
        }
        // Activation can arrive after activateWindow() returns, so the check retries until the
        // window reaches the wanted state.
        QTRY_COMPARE(w->isActiveWindow(), active);

        for (int column = 1; column <= 7; ++column) {
            auto* list = find<QListWidget>(w, listName(column));
            if (!list) return;
            const QList<int> rows = rowsOnScreen(list);
            // At least two full rows are needed so the comparison covers more than one row, and
            // the selected row 1 is included.
            QVERIFY2(rows.size() > 1, qPrintable(listName(column)));
            const QList<QImage> painted = rowImages(list, rows);

            QAbstractItemDelegate* own = list->itemDelegate();
            QStyledItemDelegate toolkits;
            // QAbstractItemView does not take ownership of a delegate set this way. The list's own
            // delegate is put back before the stack-allocated one is destroyed, and later grabs
            // use it again.
            list->setItemDelegate(&toolkits);
            const QList<QImage> asTheToolkitPaints = rowImages(list, rows);
            list->setItemDelegate(own);

            const QStringList texts = rowsOf(list);
            // The texts are read by row number, so the loop can put back each cleared row's text
            // at once. The list is left as it was for the next column.
            for (int row : rows) list->item(row)->setText(QString());
            const QList<QImage> withoutText = rowImages(list, rows);
            for (int row : rows) list->item(row)->setText(texts[row]);

            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QString row = QString("%1 row %2 (%3%4)")
                                        .arg(listName(column))
                                        .arg(rows[i])
                                        .arg(texts[rows[i]])
                                        .arg(list->item(rows[i])->isSelected() ? ", selected" : "");
                // The first check shows the delegate paints text at all; the second requires it to
                // be pixel-equal to QStyledItemDelegate's painting of the same row, selection
                // state and palette.
                QVERIFY2(painted[i] != withoutText[i], qPrintable(row + " shows no text"));
                QVERIFY2(painted[i] == asTheToolkitPaints[i],
                         qPrintable(row + " is not painted as the toolkit paints its text"));
            }
        }
    }

    // A rank bought or sold repaints its row with the row's new text.
    void rankChangeRepaintsTheRow() {
        QWidget* w = mainWindow();
        auto* list = find<QListWidget>(w, "List1");
        if (!list) return;
        // S goes to 2 so one point is free for the rank bought below.
        click(w, "Command1p");
        clickRow(list, 0);
        // A refused "-" takes the focus from the list as "+" will, so that only the row's
        // text differs between the pictures.
        click(w, "Command11m");
        const QImage atRankZero = rowImage(list, 0);

        click(w, "Command11p");
        QCOMPARE(shown(w, rowKey(1, 0)), QString("1/3角斗士"));
        QVERIFY(rowImage(list, 0) != atRankZero);
        click(w, "Command11m");
        QCOMPARE(shown(w, rowKey(1, 0)), QString("0/3角斗士"));
        // After the sale the row's text is "0/3…" again and its picture must be pixel-equal to the
        // first one, so nothing but the text may change the painting.
        QCOMPARE(rowImage(list, 0), atRankZero);
    }
};

// QTEST_MAIN provides main(). The generated moc file is included because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(PerkColumnsTest)
#include "perk_columns_test.moc"
