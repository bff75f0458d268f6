// The main window through its real widgets: start texts, the attribute panel's steps, the
// focus order, page switching, reset, the sponsor window and the web links.
#include "planner/main_window.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "app/links_config.h"
#include "app/sponsor_window.h"
#include "app/toolkit_translations.h"
#include "app/web_links.h"
#include "effects/effect_window.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

// Tests build names from the attribute number, 1 to 7: "Command" + n + "p" steps up the box "Text"
// + n, so the order here must stay the numbering order.
const QStringList kAttributeValueBoxes = {"Text1", "Text2", "Text3", "Text4",
                                          "Text5", "Text6", "Text7"};
// Each free perk point box starts at "1" and moves with its attribute: one step up takes "Text01"
// from 1 to 2 along with "Text1". Taking a perk rank spends from it, and two ranks take it from 2
// to 0.
const QStringList kFreePointBoxes = {"Text01", "Text02", "Text03", "Text04",
                                     "Text05", "Text06", "Text07"};
// The rank boxes start at "0". They rise with the "Command1Np" buttons once a row of attribute N's
// list is chosen: a row of "List5" and five presses of "Command15p" give "Text15" the value "5".
const QStringList kRankBoxes = {"Text11", "Text12", "Text13", "Text14",
                                "Text15", "Text16", "Text17"};

// The 22 number boxes that the window disables when it is created.
QStringList numberBoxes() {
    // This is 1 + 7 + 7 + 7 = 22 names: the pool box "Text0", then values, free points and ranks.
    // Callers that compare against the window's own boxes sort both lists first, so only the set
    // matters there.
    return QStringList{"Text0"} + kAttributeValueBoxes + kFreePointBoxes + kRankBoxes;
}

// The 28 attribute bonus labels and the 9 derived-value bonus labels.
QStringList bonusLabels() {
    // Every name returned here must read "+0" both at start and after attribute steps, so a label
    // added to that list is checked by both tests.
    return toQStrings(panel::bonusLabelNames());
}

// The list follows the order of topLevelWidgets, which sets none. Callers use only its size, or
// compare it with a one-item list.
QList<QMessageBox*> messageBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window)) boxes << box;
    return boxes;
}

// The number boxes of a window that a user could type into.
QStringList enabledNumberBoxes(const QWidget* window) {
    // The disabled state is read from the snapshot key "<box> disabled", not from the widget. Any
    // value other than "yes", a missing key included, counts as enabled, so a box left out of the
    // snapshot shows up here.
    const Snapshot shown = snapshot(window);
    QStringList enabled;
    for (const QString& box : numberBoxes()) {
        if (shown.value(box + " disabled") != "yes") enabled << box;
    }
    return enabled;
}

// Takes one rank of S perk 0, so the summary page has a line, and switches one mutation on.
void changeTheBuild(QWidget* window) {
    click(window, "Command1p");
    clickRow(window, "List1", 0);
    click(window, "Command11p");
    click(window, "Option2");
    click(window, "Check1");
}

// How a top-level "Form1" window is shown and hidden, in order: the one given is "old",
// any other "new".
class ShowAndHideLog : public QObject {
    Q_OBJECT
  public:
    // The filter sits on the application, not on a window, because the window that a reset creates
    // does not exist yet when the log is made. The destructor takes the filter off again, since
    // the log lives on a test's stack.
    explicit ShowAndHideLog(const QWidget* old) : old_(old) { qApp->installEventFilter(this); }
    ~ShowAndHideLog() override { qApp->removeEventFilter(this); }

    // The log holds one entry per Show or Hide, in the order the events arrive. Tests compare it
    // whole, so an extra show or hide fails them.
    QStringList entries;

  protected:
    // Only events of top-level widgets named "Form1" are counted; children and other windows are
    // passed over.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool showOrHide = event->type() == QEvent::Show || event->type() == QEvent::Hide;
        if (showOrHide && watched->isWidgetType() && watched->objectName() == "Form1" &&
            static_cast<QWidget*>(watched)->isWindow()) {
            entries << QString("%1 window %2")
                           .arg(watched == old_ ? "old" : "new",
                                event->type() == QEvent::Show ? "shown" : "hidden");
        }
        // The filter returns false, so every event still reaches its target: the log only watches.
        return false;
    }

  private:
    // This pointer is only compared with the watched object's address and never dereferenced.
    const QWidget* old_;
};

// A control painted as it is, and painted without its text.
struct TextPaint {
    // The control as grabbed with its own text.
    QImage withText;
    // The same control grabbed after its text was set empty. Pixels that differ from the with-text
    // image are the text's ink.
    QImage withoutText;
};

// Each control is grabbed twice, before and after its text is cleared, and the text is then put
// back. Later checks on the same control therefore see it as it was. Both images have the
// control's size, so they can be compared pixel by pixel.
template <typename Control>
TextPaint paintWithAndWithoutText(Control* control) {
    const QString text = control->text();
    TextPaint paint{control->grab().toImage(), {}};
    control->setText(QString());
    paint.withoutText = control->grab().toImage();
    control->setText(text);
    return paint;
}

// The size of the area in which a control's text leaves ink: the pixels that differ from
// the same control painted without text.
template <typename Control>
QSize inkSize(Control* control) {
    // The ink rectangle grows to the bounding box of every differing pixel. If differences lie in
    // columns 3 to 40 and rows 5 to 14, the result is 38 by 10. If no pixel differs, the rectangle
    // stays null and the size is 0 by 0.
    const auto [withText, withoutText] = paintWithAndWithoutText(control);
    QRect ink;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) != withoutText.pixel(x, y)) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.size();
}

// The same with the control made large enough to cut nothing off.
template <typename Control>
QSize inkSizeUncut(Control* control) {
    // The control grows by 200 by 100, is measured, and gets its old size back. Text clipped at
    // the normal size leaves less ink than here, so comparing the two sizes shows whether anything
    // is cut off.
    const QSize size = control->size();
    control->resize(size + QSize(200, 100));
    const QSize ink = inkSize(control);
    control->resize(size);
    return ink;
}

// The contrast ratio of two colours, as the web's accessibility guidelines define it.
double contrastRatio(QRgb first, QRgb second) {
    // Each channel is linearised from sRGB and weighted into a luminance between 0 and 1. The
    // ratio runs from 1:1 for equal colours up to 21:1 for white against black: (1 + 0.05) / (0 +
    // 0.05) = 21.
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
               0.0722 * linear(qBlue(colour));
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast of a control's text with what lies under it: its strongest ink pixel against
// the same pixel of the control painted without text.
template <typename Control>
double textContrast(Control* control) {
    // The search starts at 1.0, the ratio of two identical pixels. A control whose text leaves no
    // ink therefore scores 1.0 and fails the 4.5 threshold. Taking the maximum means that faint
    // antialiased edges do not pull the score down.
    const auto [withText, withoutText] = paintWithAndWithoutText(control);
    double strongest = 1.0;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            strongest =
                std::max(strongest, contrastRatio(withText.pixel(x, y), withoutText.pixel(x, y)));
        }
    }
    return strongest;
}

// The numbers of a window's number boxes that are hard to read: "Text0: 2.2:1" for each box
// whose text stands out from the box by less than 4.5:1.
QStringList hardToReadNumbers(QWidget* window) {
    // A missing box ends the search with that one entry. An enabled box is reported too, because
    // the check is about how the disabled boxes look. Each failing contrast is printed with
    // QString::arg's default number format.
    QStringList hard;
    for (const QString& name : numberBoxes()) {
        auto* box = find<QLineEdit>(window, name);
        if (!box) return {name + " missing"};
        if (box->isEnabled()) hard << name + " enabled";
        const double contrast = textContrast(box);
        if (contrast < 4.5) hard << QString("%1: %2:1").arg(name).arg(contrast);
    }
    return hard;
}

// A dark desktop theme: light text on dark grey, disabled texts in mid grey.
QPalette darkPalette() {
    // With these colours, mid-grey 0x7f text on a 0x35 field comes to roughly 3.1:1. A box that
    // drew its disabled text straight from this palette would therefore fall below the 4.5:1 that
    // hardToReadNumbers asks for.
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor disabledText(0x7f, 0x7f, 0x7f);
    // The nine-colour QPalette constructor takes, in order: window text, button, light, dark, mid,
    // text, bright text, base and window.
    QPalette dark(Qt::white, window, window.lighter(150), window.darker(150), window.darker(120),
                  Qt::white, Qt::white, base, window);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabledText);
    // Disabled bases take the window colour, so disabled boxes blend into the window as a desktop
    // theme would draw them.
    dark.setColor(QPalette::Disabled, QPalette::Base, window);
    return dark;
}

}  // namespace

class MainWindowTest : public WindowTest {
    Q_OBJECT
  public:
    MainWindowTest() : WindowTest(kWarningsButPlatformNotes) {}

  private slots:
    void startShowsStartTexts() {
        QWidget* window = mainWindow();

        // At start every attribute is 1, so nothing has yet been taken from the pool of 49.
        for (const QString& box : kAttributeValueBoxes) QCOMPARE(textOf(window, box), "1");
        QCOMPARE(textOf(window, "Text0"), "49");
        for (const QString& box : kFreePointBoxes) QCOMPARE(textOf(window, box), "1");
        for (const QString& box : kRankBoxes) QCOMPARE(textOf(window, box), "0");
        QCOMPARE(textOf(window, "Labelfz"), "155");
        QCOMPARE(textOf(window, "Labelhp"), "250");
        QCOMPARE(textOf(window, "Labelap"), "105");
        for (const QString& label : bonusLabels()) QCOMPARE(textOf(window, label), "+0");
    }

    void startShowsThePerksPageWithTheNumberBoxesDisabled() {
        QWidget* window = mainWindow();

        QVERIFY(isChecked(window, "Option1"));
        QVERIFY(!isChecked(window, "Option2"));
        QVERIFY(!isChecked(window, "Option3"));
        QVERIFY(isShown(window, "Frame1"));
        QVERIFY(!isShown(window, "Frame2"));
        QVERIFY(!isShown(window, "Frame3"));
        // The summary list is empty at start, since it is filled only while its page is shown.
        QCOMPARE(rowsOf(window, "List8"), QStringList());

        // The window's boxes are these 22, and every one is disabled.
        QStringList boxes;
        // All QLineEdit descendants are collected and both sides are sorted. An extra box, or a
        // missing one, fails the comparison, whatever the order of creation.
        for (const QLineEdit* box : window->findChildren<QLineEdit*>()) boxes << box->objectName();
        boxes.sort();
        QStringList expected = numberBoxes();
        expected.sort();
        QCOMPARE(boxes, expected);
        QCOMPARE(enabledNumberBoxes(window), QStringList());
        // No secondary window is created at start.
        QVERIFY(!shell().sponsorWindow());
        QVERIFY(!shell().effectWindow());
        QCOMPARE(countTopLevelNamed("Form2"), 0);
        QCOMPARE(countTopLevelNamed("Form3"), 0);
    }

    void focusStartsOnTheStrengthStepDownButton() {
        QWidget* window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(window, "Command1m"));
    }

    void tabRunsThroughTheAttributeButtons() {
        QWidget* window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // The minus buttons come first and then the plus buttons. Each group starts at attribute 1
        // and then runs from 7 down to 2. That makes 14 names, reached with 13 presses of Tab.
        const QStringList expected = {"Command1m", "Command7m", "Command6m", "Command5m",
                                      "Command4m", "Command3m", "Command2m", "Command1p",
                                      "Command7p", "Command6p", "Command5p", "Command4p",
                                      "Command3p", "Command2p"};
        QStringList visited;
        QVERIFY(QApplication::focusWidget());
        visited << QApplication::focusWidget()->objectName();
        // Counting starts at 1 because the first name is read before any Tab is pressed.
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
        // Only S, E and A move a derived value: S adds 5 to "Labelfz", E adds 5 to "Labelhp", and
        // A adds 10 to "Labelap".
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
        QWidget* window = mainWindow();

        const Snapshot before = snapshot(window);
        click(window, button);
        // The whole list of changed texts is compared, so any other text that moves fails the row.
        QCOMPARE(changesBetween(before, snapshot(window)), changeList(changes));
    }

    void fourteenStepsReachFifteenAndTheNextIsRefused_data() {
        QTest::addColumn<int>("attribute");
        for (int attribute = 1; attribute <= 7; ++attribute)
            QTest::addRow("attribute %d", attribute) << attribute;
    }

    void fourteenStepsReachFifteenAndTheNextIsRefused() {
        QFETCH(int, attribute);
        QWidget* window = mainWindow();
        const QString number = QString::number(attribute);

        // Thirteen steps take the attribute from 1 to 14 and one more takes it to 15. The pool
        // then holds 49 - 14 = 35, and the attribute's free points stand at 1 + 14 = 15.
        clickTimes(window, "Command" + number + "p", 13);
        QCOMPARE(textOf(window, "Text" + number), "14");
        click(window, "Command" + number + "p");
        QCOMPARE(textOf(window, "Text" + number), "15");
        QCOMPARE(textOf(window, "Text0"), "35");
        QCOMPARE(textOf(window, "Text0" + number), "15");

        const Snapshot before = snapshot(window);
        // A sixteenth step must change no text anywhere, not even the pool.
        click(window, "Command" + number + "p");
        QCOMPARE(changesBetween(before, snapshot(window)), QString());
        QCOMPARE(textOf(window, "Text" + number), "15");
        QCOMPARE(textOf(window, "Text0"), "35");
    }

    void fourteenStepsMoveTheDerivedValues() {
        QWidget* window = mainWindow();

        // S goes to 155 + 14 × 5 = 225, E to 250 + 14 × 5 = 320, and A to 105 + 14 × 10 = 245.
        // That spends 42 of 49 points and leaves 7.
        clickTimes(window, "Command1p", 14);
        clickTimes(window, "Command3p", 14);
        clickTimes(window, "Command6p", 14);
        QCOMPARE(textOf(window, "Labelfz"), "225");
        QCOMPARE(textOf(window, "Labelhp"), "320");
        QCOMPARE(textOf(window, "Labelap"), "245");
        QCOMPARE(textOf(window, "Text0"), "7");
    }

    void exhaustedPoolRefusesEveryStepUp() {
        QWidget* window = mainWindow();

        // 14 + 14 + 14 + 7 = 49 points: S, P and E at 15, C at 8, I, A and L at 1.
        clickTimes(window, "Command1p", 14);
        // The comment above gives the totals: 14 + 14 + 14 + 7 = 49 points are spent.
        clickTimes(window, "Command2p", 14);
        clickTimes(window, "Command3p", 14);
        clickTimes(window, "Command4p", 7);
        QCOMPARE(textOf(window, "Text0"), "0");
        QCOMPARE(textOf(window, "Text4"), "8");

        // C sits at 8, well below the cap of 15, yet its plus button is refused too, so the
        // refusal comes from the empty pool.
        for (int attribute = 1; attribute <= 7; ++attribute) {
            const Snapshot before = snapshot(window);
            click(window, QString("Command%1p").arg(attribute));
            QCOMPARE(changesBetween(before, snapshot(window)), QString());
        }

        // A step down is not held back by the empty pool.
        const Snapshot before = snapshot(window);
        // The step down returns one point to the pool, which goes from 0 to 1. S falls from 225 to
        // 220 in "Labelfz".
        click(window, "Command1m");
        QCOMPARE(changesBetween(before, snapshot(window)),
                 changeList({"Text1: 15 -> 14", "Text0: 0 -> 1", "Text01: 15 -> 14",
                             "Labelfz: 225 -> 220"}));
        // C at 8 with free perk points steps down too.
        click(window, "Command4m");
        // C drops from 8 to 7 and the pool rises from 1 to 2.
        QCOMPARE(textOf(window, "Text4"), "7");
        QCOMPARE(textOf(window, "Text0"), "2");
    }

    void stepDownIsRefusedAtOne() {
        QWidget* window = mainWindow();

        // At start every attribute is 1, so each minus button must change nothing.
        for (int attribute = 1; attribute <= 7; ++attribute) {
            const Snapshot before = snapshot(window);
            click(window, QString("Command%1m").arg(attribute));
            QCOMPARE(changesBetween(before, snapshot(window)), QString());
        }
        // Up to 2 and down again: the second "-" meets 1 and is refused.
        click(window, "Command2p");
        click(window, "Command2m");
        const Snapshot before = snapshot(window);
        click(window, "Command2m");
        QCOMPARE(changesBetween(before, snapshot(window)), QString());
        QCOMPARE(textOf(window, "Text2"), "1");
        QCOMPARE(textOf(window, "Text0"), "49");
    }

    void stepDownIsRefusedWithoutFreePerkPoints() {
        QWidget* window = mainWindow();

        // S at 2 has two free perk points. Two ranks of perk row 0 spend both, and a step down
        // would then leave S with fewer free points than none.
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text01"), "2");
        clickRow(window, "List1", 0);
        click(window, "Command11p");
        click(window, "Command11p");
        QCOMPARE(textOf(window, "Text11"), "2");
        QCOMPARE(textOf(window, "Text01"), "0");

        const Snapshot before = snapshot(window);
        click(window, "Command1m");
        QCOMPARE(changesBetween(before, snapshot(window)), QString());
        QCOMPARE(textOf(window, "Text1"), "2");
        // The refusal leaves the pool at 48 and "Labelfz" at 160, just as the single step up set
        // them.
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
        QWidget* window = mainWindow();

        // The same checks on S's texts hold for every row: when another attribute is stepped, S's
        // boxes were never touched, so they still show their start values.
        const Snapshot before = snapshot(window);
        click(window, QString("Command%1p").arg(attribute));
        QVERIFY(!changesBetween(before, snapshot(window)).isEmpty());
        click(window, QString("Command%1m").arg(attribute));
        QCOMPARE(changesBetween(before, snapshot(window)), QString());
        QCOMPARE(textOf(window, "Text1"), "1");
        QCOMPARE(textOf(window, "Text0"), "49");
        QCOMPARE(textOf(window, "Text01"), "1");
        QCOMPARE(textOf(window, "Labelfz"), "155");
    }

    void attributeStepsNeverTouchABonus() {
        QWidget* window = mainWindow();

        for (int attribute = 1; attribute <= 7; ++attribute) {
            // Three steps up and one down leave each attribute at 3 and the pool at 49 - 14 = 35.
            // Not one bonus label may leave "+0".
            clickTimes(window, QString("Command%1p").arg(attribute), 3);
            click(window, QString("Command%1m").arg(attribute));
        }
        for (const QString& label : bonusLabels()) QCOMPARE(textOf(window, label), "+0");
    }

    void pageSelectorShowsOnePage() {
        QWidget* window = mainWindow();

        const Snapshot atStart = snapshot(window);
        // Exactly four things change with each page switch: two frames and two option buttons. Any
        // other text that moves fails the check.
        click(window, "Option2");
        QCOMPARE(changesBetween(atStart, snapshot(window)),
                 changeList({"Frame1 hidden: no -> yes", "Frame2 hidden: yes -> no",
                             "Option1 checked: yes -> no", "Option2 checked: no -> yes"}));
        QVERIFY(isShown(window, "Frame2"));

        const Snapshot onMutations = snapshot(window);
        click(window, "Option3");
        QCOMPARE(changesBetween(onMutations, snapshot(window)),
                 changeList({"Frame2 hidden: no -> yes", "Frame3 hidden: yes -> no",
                             "Option2 checked: yes -> no", "Option3 checked: no -> yes"}));
        QVERIFY(isShown(window, "Frame3"));

        // Coming back to the first page must restore the start snapshot whole.
        click(window, "Option1");
        QCOMPARE(changesBetween(atStart, snapshot(window)), QString());
        QVERIFY(isShown(window, "Frame1"));
        QVERIFY(!isShown(window, "Frame2"));
        QVERIFY(!isShown(window, "Frame3"));
    }

    void leavingTheSummaryPageEmptiesItsList() {
        QWidget* window = mainWindow();
        changeTheBuild(window);

        click(window, "Option3");
        // The summary page must show at least one line, which the rank taken in changeTheBuild
        // provides.
        const QStringList lines = rowsOf(window, "List8");
        QVERIFY(!lines.isEmpty());
        click(window, "Option1");
        // Leaving the summary for either other page empties the list. Coming back rebuilds exactly
        // the same lines.
        QCOMPARE(rowsOf(window, "List8"), QStringList());
        click(window, "Option3");
        QCOMPARE(rowsOf(window, "List8"), lines);
        click(window, "Option2");
        QCOMPARE(rowsOf(window, "List8"), QStringList());
        click(window, "Option3");
        QCOMPARE(rowsOf(window, "List8"), lines);
    }

    void selectingTheShownPageChangesNothing_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("Perks") << "Option1";
        QTest::newRow("mutations") << "Option2";
        QTest::newRow("summary") << "Option3";
    }

    void selectingTheShownPageChangesNothing() {
        QFETCH(QString, page);
        QWidget* window = mainWindow();
        changeTheBuild(window);
        // changeTheBuild leaves the window on the mutations page, so the "Option2" row starts on
        // its own page, while the other two rows switch pages first.
        click(window, page);
        // A row chosen in the summary stays chosen.
        if (page == "Option3") clickRow(window, "List8", 2);

        const Snapshot before = snapshot(window);
        click(window, page);
        QCOMPARE(changesBetween(before, snapshot(window)), QString());
        QVERIFY(isChecked(window, page));
    }

    void resetFromTheSummaryPageKeepsTheOtherWindows() {
        QPointer<QWidget> old = mainWindow();
        const Snapshot atStart = snapshot(old);

        // The effect window is opened from the perks page. "Option7" then changes it, so a later
        // check can tell whether the reset replaced it.
        changeTheBuild(old);
        click(old, "Option1");
        click(old, "Command00");
        QPointer<QWidget> effects = shell().effectWindow();
        QVERIFY(effects);
        QVERIFY(QTest::qWaitForWindowExposed(effects));
        click(effects, "Option7");
        QVERIFY(isShown(effects, "List7"));
        click(old, "Command2");
        QPointer<QWidget> sponsor = shell().sponsorWindow();
        QVERIFY(sponsor);
        QVERIFY(QTest::qWaitForWindowExposed(sponsor));
        click(old, "Option3");
        QVERIFY(!rowsOf(old, "List8").isEmpty());
        QVERIFY(!changesBetween(atStart, snapshot(old)).isEmpty());

        // The reset runs inside the application's own loop. The spy counts lastWindowClosed while
        // the old window goes away and while every posted event is delivered.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        runInsideApplicationLoop([&] {
            click(old, "Command1");
            QVERIFY(mainWindow());
            QVERIFY(mainWindow() != old);
            QTRY_VERIFY(old.isNull());
            // Whatever the reset posted is delivered, a late lastWindowClosed included.
            QVERIFY(deliverPostedEvents());
        });
        // A failing QVERIFY inside the lambda returns only from the lambda, so the test checks its
        // own failure state before going on.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(lastWindowClosed.count(), 0);
        QWidget* window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // A new window with every start value.
        QCOMPARE(changesBetween(atStart, snapshot(window)), QString());
        QVERIFY(isChecked(window, "Option1"));
        QVERIFY(isShown(window, "Frame1"));
        QVERIFY(!isShown(window, "Frame3"));
        QCOMPARE(rowsOf(window, "List8"), QStringList());
        QCOMPARE(enabledNumberBoxes(window), QStringList());
        QCOMPARE(textOf(window, "Text1"), "1");
        QCOMPARE(textOf(window, "Text11"), "0");
        QCOMPARE(textOf(window, "Labelhp"), "250");

        // The secondary windows are untouched.
        QVERIFY(sponsor);
        QCOMPARE(shell().sponsorWindow(), sponsor.data());
        QVERIFY(sponsor->isVisible());
        QVERIFY(effects);
        QCOMPARE(shell().effectWindow(), effects.data());
        QVERIFY(effects->isVisible());
        QVERIFY(isChecked(effects, "Option7"));
        // Only "List7" may be shown, as "Option7" chose it before the reset.
        for (int list = 1; list <= 7; ++list) {
            QCOMPARE(isShown(effects, QString("List%1").arg(list)), list == 7);
        }
        // After the reset there is exactly one window of each kind: the new main window and the
        // two secondary ones.
        QCOMPARE(countTopLevelNamed("Form1"), 1);
        QCOMPARE(countTopLevelNamed("Form2"), 1);
        QCOMPARE(countTopLevelNamed("Form3"), 1);
        QCOMPARE(lastWindowClosed.count(), 0);
    }

    void resetWithNoOtherWindowDoesNotEndTheProgram() {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QPointer<QWidget> old = mainWindow();
        click(old, "Command1p");

        // Only the main window is open here, so if closing the old one before the new one appears
        // counted as the last window closing, the spy would catch it.
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        runInsideApplicationLoop([&] {
            click(old, "Command1");
            QTRY_VERIFY(old.isNull());
            // Whatever the reset posted is delivered, a late lastWindowClosed included.
            QVERIFY(deliverPostedEvents());
        });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(lastWindowClosed.count(), 0);
        QWidget* window = mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isVisible());
        QCOMPARE(textOf(window, "Text1"), "1");
        QCOMPARE(countTopLevelNamed("Form1"), 1);

        // The new window works like the first.
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text1"), "2");
    }

    // The old window leaves the screen before the new one is shown, so that a window manager
    // places the new one as at start, not beside the old one.
    void resetHidesTheOldWindowBeforeShowingTheNew() {
        QPointer<QWidget> old = mainWindow();
        // The log is made before the click, so it records both the hiding of the old window and
        // the showing of the new one.
        ShowAndHideLog log(old);
        click(old, "Command1");
        QCOMPARE(log.entries, QStringList({"old window hidden", "new window shown"}));
    }

    void resetPlacesTheNewWindowAtTheDefaultPosition() {
        QPointer<QWidget> old = mainWindow();
        const QPoint defaultPosition = old->pos();
        // Moving the window by (37, 23) takes it away from where it started. QTRY waits until the
        // window system has applied the move.
        const QPoint moved = defaultPosition + QPoint(37, 23);
        old->move(moved);
        QTRY_COMPARE(old->pos(), moved);

        click(old, "Command1");
        QTRY_VERIFY(old.isNull());
        QWidget* window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The new window must stand where the first one did at start, not where the old one was
        // moved to.
        QCOMPARE(window->pos(), defaultPosition);
    }

    void creditsButtonGivesTheStreamRoomAndItsAddress() {
        auto* credits = find<QPushButton>(mainWindow(), "Command3");
        if (!credits) return;
        // The text holds two lines separated by '\n': credits first, then the stream address.
        const QStringList lines = credits->text().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], "作者：示例作者　测试：示例测试组　直播间：示例直播间");
        QCOMPARE(lines[1], QString(app::kStreamPageAddress));
        // If the ink at the button's own size equals the ink with room to spare, no part of either
        // line is clipped.
        QCOMPARE(inkSize(credits), inkSizeUncut(credits));
    }

    void creditsButtonShortensAnAddressTooLongForIt() {
        // 120 'x's make the address far wider than the button, while its start and end stay
        // recognisable.
        const QString address = "https://example.org/" + QString(120, 'x') + "/stream";
        planner::MainWindow window(address);
        auto* credits = find<QPushButton>(&window, "Command3");
        if (!credits) return;
        const QString line = credits->text().section('\n', 1);
        QVERIFY2(line.startsWith("https://example.org/"), qPrintable(line));
        // The second line must keep both ends of the address and put the ellipsis U+2026 in
        // between.
        QVERIFY2(line.endsWith("/stream") && line.contains(QChar(0x2026)), qPrintable(line));
        QCOMPARE(inkSize(credits), inkSizeUncut(credits));
    }

    // Every number box shows its number whole, the widest ones included: "15" in a
    // free-points box, a rank digit in a rank box.
    void numberBoxesShowTheirNumbersWhole() {
        QWidget* window = mainWindow();
        clickTimes(window, "Command1p", 14);
        clickTimes(window, "Command5p", 4);
        clickRow(window, "List5", 4);
        clickTimes(window, "Command15p", 5);
        QCOMPARE(textOf(window, "Text01"), "15");
        QCOMPARE(textOf(window, "Text15"), "5");
        for (const QString& name : numberBoxes()) {
            auto* box = find<QLineEdit>(window, name);
            // Every box, 22 in all, is measured both at its own size and with room to spare.
            if (!box) return;
            QCOMPARE(inkSize(box), inkSizeUncut(box));
        }
    }

    void numberBoxesAreDrawnReadably_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }

    // Disabled, the boxes keep their grey look, but their numbers must still be easy to read
    // on a light palette and on a dark one: in the window shown when the palette changes and
    // in a window made after. On the light palette they keep the grey they have always had.
    void numberBoxesAreDrawnReadably() {
        QFETCH(bool, dark);
        const QPalette original = QApplication::palette();
        // The scope guard puts the original palette back even when a QVERIFY returns early, so
        // later tests start with the usual palette.
        const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
        if (dark) QApplication::setPalette(darkPalette());
        QVERIFY(deliverPostedEvents());  // the new palette reaches the windows
        QStringList hard = hardToReadNumbers(mainWindow());
        QVERIFY2(hard.isEmpty(), qPrintable("window shown before: " + hard.join(", ")));

        // The reset builds a new main window under the palette that is now in place, which covers
        // the "window made after" case.
        click(mainWindow(), "Command1");
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        hard = hardToReadNumbers(mainWindow());
        QVERIFY2(hard.isEmpty(), qPrintable("window made after: " + hard.join(", ")));
        if (!dark) {
            auto* box = find<QLineEdit>(mainWindow(), "Text0");
            QVERIFY(box);
            // On the light palette, the disabled text colour of the pool box is pinned to
            // 0x696969.
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text),
                     QColor(0x69, 0x69, 0x69));
        }
    }

    void sponsorWindowShowsItsPicture() {
        QWidget* window = mainWindow();

        click(window, "Command2");
        QWidget* sponsor = shell().sponsorWindow();
        QVERIFY(sponsor);
        QVERIFY(QTest::qWaitForWindowExposed(sponsor));
        QCOMPARE(sponsor->objectName(), "Form2");
        QCOMPARE(sponsor->windowTitle(), "资助【Tamsel】");
        // The window is two pixels wider and one taller than its picture. Only the picture's 335
        // by 406 area at the top left is grabbed.
        QCOMPARE(sponsor->size(), QSize(337, 407));
        QVERIFY(sponsor->isWindow());
        QVERIFY(!sponsor->parentWidget());
        QVERIFY(!sponsor->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        const QImage picture = app::SponsorWindow::picture();
        QCOMPARE(picture.size(), QSize(335, 406));
        QCOMPARE(picture.depth(), 24);
        const QImage shown = sponsor->grab(QRect(0, 0, 335, 406)).toImage();
        // Both sides are converted to RGB32, so a difference in pixel format alone cannot fail the
        // comparison.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));

        // The main window stays usable while the sponsor window is open.
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text1"), "2");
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
        QWidget* window = mainWindow();
        // This first step makes the snapshot taken afterwards differ from start, and it is the
        // reason "Text1" reads "3" after the second step.
        click(window, "Command1p");

        const Snapshot before = snapshot(window);
        // No message box may exist before the click, so the one found afterwards must come from
        // the failed link.
        QCOMPARE(messageBoxes().size(), 0);
        click(window, button);
        QCOMPARE(changesBetween(before, snapshot(window)), QString());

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

    // Failed links share one warning: each failure brings it to the front with its address.
    void failedWebLinksShareOneWarning() {
        QWidget* window = mainWindow();
        // Three failures in a row still leave exactly one warning.
        for (int press = 0; press < 3; ++press) click(window, "Command3");
        QList<QMessageBox*> boxes = messageBoxes();
        QCOMPARE(boxes.size(), 1);
        QPointer<QMessageBox> warning = boxes.first();
        QVERIFY(QTest::qWaitForWindowExposed(warning));
        QVERIFY(warning->text().contains(app::kStreamPageAddress));

        // The main window is activated first, so the later wait proves that the failure brought
        // the warning back to the front.
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        click(window, "Command4");
        QCOMPARE(messageBoxes(), QList<QMessageBox*>{warning.data()});
        // The text is replaced whole with the newest address, not added to the old one.
        QCOMPARE(warning->text(),
                 QString("无法启动浏览器，请手动打开以下网址：\n") + app::kCommunityPageAddress);
        QTRY_COMPARE(QApplication::activeWindow(), warning.data());

        // Once closed, the next failure opens a warning again.
        QVERIFY(warning->close());
        // The QPointer turns null once the closed warning has been deleted, so the next failure
        // has to create a new one.
        QTRY_VERIFY(warning.isNull());
        click(window, "Command3");
        boxes = messageBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first()->isVisible());
        QVERIFY(boxes.first()->text().contains(app::kStreamPageAddress));
    }

    // The toolkit's own texts are Chinese too, as the program starts; a folder without the
    // translation installs nothing.
    void toolkitTextsAreInChinese() {
        // QScrollBar::tr looks the text up in the toolkit's installed translation, so a Chinese
        // result shows that the translation is in effect.
        QCOMPARE(QScrollBar::tr("Scroll here"), "滚动至此");
        click(mainWindow(), "Command3");
        const QList<QMessageBox*> boxes = messageBoxes();
        QCOMPARE(boxes.size(), 1);
        QAbstractButton* ok = boxes.first()->button(QMessageBox::Ok);
        QVERIFY(ok);
        QCOMPARE(ok->text(), "确定");

        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        // A folder with no translation file must make the install report false.
        QVERIFY(!app::installToolkitTranslations(empty.path()));
    }

    void openAddressStartsAnExistingProgram() {
        // "true" exits at once, which is enough to show that an existing program is started and
        // reported as such.
        const QString program = QStandardPaths::findExecutable("true");
        QVERIFY(!program.isEmpty());
        QVERIFY(app::openAddress(program, "https://example.org/stream"));
        QVERIFY(!app::openAddress(kNoBrowser, "https://example.org/stream"));
    }

    // touch as the browser makes one file per argument it gets. Given the whole address
    // as its one argument it makes the file "whole; touch split" and exits; a shell in
    // between would have it make "whole", then run a second touch that makes "split".
    void openAddressPassesTheAddressAsOneArgument() {
        const QString touch = QStandardPaths::findExecutable("touch");
        QVERIFY(!touch.isEmpty());
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(directory.path()));
        // touch creates its files in the current folder. That folder is restored before started is
        // checked, because a failing QVERIFY returns and would otherwise leave later tests in the
        // temporary folder.
        const bool started = app::openAddress(touch, "whole; touch split");
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(started);

        // Once its one file is there, touch has made every file it will make.
        QTRY_VERIFY(QFile::exists(directory.filePath("whole; touch split")));
        // Only one file may exist. A second file named "split" would mean the address had been
        // read as two commands.
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{"whole; touch split"});
    }

    // Only the shell has its windows deleted on close: a window held by value is hidden by
    // its close and lives on to the end of its scope.
    void windowsHeldByValueOutliveTheirClose() {
        planner::MainWindow mainByValue(app::kStreamPageAddress);
        effects::EffectWindow effectsByValue;
        app::SponsorWindow sponsorByValue;
        const QList<QWidget*> windows = {&mainByValue, &effectsByValue, &sponsorByValue};
        for (QWidget* window : windows) {
            // The attribute is checked before the flush below. With it set, the flush would delete
            // a window that lives on the stack.
            QVERIFY2(!window->testAttribute(Qt::WA_DeleteOnClose),
                     qPrintable(window->objectName()));
            window->show();
            QVERIFY(window->close());
            // Flushing deferred deletions shows that close queued no deletion: the window is still
            // alive and only hidden.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(window->isHidden());
        }
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with each
// "_data" slot supplying rows to the slot of the same name.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
