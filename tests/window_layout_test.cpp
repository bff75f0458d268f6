// What the three windows show and where: every control with its kind, caption, rectangle and
// look, the order in which the Tab key visits the controls, the rows of the perk lists, and
// texts of the size the layout was made for, whatever the desktop's font.
#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <memory>

#include "controls/twips.h"
#include "layout_tables.h"
#include "planner/slanted_line.h"
#include "window_test_support.h"

using namespace window_test;
using controls::px;
using layout_tables::Control;
using layout_tables::Kind;
using layout_tables::Look;

namespace {

QRect pixels(const Control& control) {
    return QRect(px(control.left), px(control.top), px(control.width), px(control.height));
}

// Rectangles in the tables' unit, twips: a table's row as it stands, a control's rectangle
// from its pixels, 15 twips each.
QString inTwips(int left, int top, int width, int height) {
    return QString("(%1, %2) %3 x %4 twips").arg(left).arg(top).arg(width).arg(height);
}

QString inTwips(const Control& control) {
    return inTwips(control.left, control.top, control.width, control.height);
}

QString inTwips(const QRect& pixels) {
    constexpr int kTwipsPerPixel = 15;
    return inTwips(pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
                   pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel);
}

QString nameOf(const Control& control) {
    return control.container ? QString("%1/%2").arg(control.container, control.name)
                             : QString(control.name);
}

// A control of the kind as the toolkit makes it, to compare with.
std::unique_ptr<QWidget> plainControl(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return std::make_unique<QLabel>();
    case Kind::Button:
        return std::make_unique<QPushButton>();
    case Kind::NumberBox:
        return std::make_unique<QLineEdit>();
    case Kind::OptionButton:
        return std::make_unique<QRadioButton>();
    case Kind::Frame:
        return std::make_unique<QGroupBox>();
    case Kind::CheckBox:
        return std::make_unique<QCheckBox>();
    case Kind::List:
        return std::make_unique<QListWidget>();
    case Kind::SlantedLine:
        return std::make_unique<planner::SlantedLine>();
    }
    return nullptr;
}

QString captionOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    return QString();
}

// The notice strip's face: SimSun where it is installed, else the installed Chinese serif.
QString noticeFamily() {
    for (const char* family : {"SimSun", "宋体"}) {
        if (QFontDatabase::families().contains(QString::fromUtf8(family)))
            return QString::fromUtf8(family);
    }
    return QStringLiteral("Noto Serif CJK SC");
}

// How the font that a user sees differs from the notice strip's.
QStringList noticeFontProblems(const QWidget* control) {
    const QFontInfo shown(control->font());
    QStringList problems;
    if (shown.family() != noticeFamily()) problems << "font " + shown.family();
    if (shown.pointSizeF() != 10.5) problems << QString("%1 pt").arg(shown.pointSizeF());
    if (!shown.bold()) problems << "not bold";
    if (!shown.italic()) problems << "not italic";
    return problems;
}

// Whether a control shows a "/" across its rectangle in the text colour: its top-right and
// bottom-left corners in that colour, the other two not.
bool drawsASlash(QWidget* control) {
    const QImage shown = control->grab().toImage();
    const QRgb ink = control->palette().color(QPalette::WindowText).rgb();
    const int right = shown.width() - 1;
    const int bottom = shown.height() - 1;
    return shown.pixel(right, 0) == ink && shown.pixel(0, bottom) == ink &&
           shown.pixel(0, 0) != ink && shown.pixel(right, bottom) != ink;
}

// How a control differs from its row of the table: its kind, caption, rectangle and look.
QStringList problemsOf(QWidget* control, const Control& expected) {
    QStringList problems;
    const std::unique_ptr<QWidget> plain = plainControl(expected.kind);
    if (!control->metaObject()->inherits(plain->metaObject())) {
        problems << QString("a %1, not a %2")
                        .arg(control->metaObject()->className(), plain->metaObject()->className());
    }

    const QString caption = captionOf(control);
    if (expected.caption) {
        const QString wanted = QString::fromUtf8(expected.caption);
        const bool right =
            expected.text == layout_tables::Text::Exact
                ? caption == wanted
                : caption.startsWith(wanted) &&
                      QRegularExpression("^\\d+$").match(caption.mid(wanted.size())).hasMatch();
        if (!right) problems << QString("caption \"%1\", not \"%2\"").arg(caption, wanted);
    }

    if (control->geometry() != pixels(expected)) {
        problems << QString("at %1, not %2").arg(inTwips(control->geometry()), inTwips(expected));
    }

    if (expected.kind == Kind::SlantedLine && !drawsASlash(control)) problems << "no \"/\" drawn";

    const Qt::CursorShape pointer =
        expected.look == Look::UpArrowPointer ? Qt::UpArrowCursor : plain->cursor().shape();
    if (control->cursor().shape() != pointer) {
        problems << QString("pointer %1, not %2").arg(control->cursor().shape()).arg(pointer);
    }

    const QColor textColour = control->palette().color(control->foregroundRole());
    if (expected.look == Look::HighlightedText) {
        if (textColour != QApplication::palette().color(QPalette::Highlight))
            problems << "text not in the highlight colour";
    } else if (control->testAttribute(Qt::WA_SetPalette) && expected.kind != Kind::NumberBox) {
        // Number boxes draw their disabled text in a colour of their own, for contrast;
        // main_window_test measures it.
        problems << "colours of its own";
    }

    if (expected.look == Look::NoticeFont) {
        problems << noticeFontProblems(control);
    } else if (control->testAttribute(Qt::WA_SetFont)) {
        problems << "a font of its own";
    }
    return problems;
}

// How a window's controls differ from the table, one line per control: the controls of the
// table that are missing or differ, and the controls that the table does not list.
// Controls that bear one name in one container (the slanted lines) are told apart by their
// rectangles.
QStringList layoutProblems(const QWidget* window, std::span<const Control> table) {
    QStringList problems;
    QList<const QWidget*> containers = {window};
    QSet<const QWidget*> listed;
    for (const Control& expected : table) {
        const QWidget* container = window;
        if (expected.container) {
            container =
                window->findChild<QGroupBox*>(expected.container, Qt::FindDirectChildrenOnly);
            if (!container) {
                problems << nameOf(expected) + ": no such page";
                continue;
            }
            if (!containers.contains(container)) containers << container;
        }
        QList<QWidget*> bearers;
        for (QWidget* control :
             container->findChildren<QWidget*>(expected.name, Qt::FindDirectChildrenOnly)) {
            if (!listed.contains(control)) bearers << control;
        }
        QWidget* control = nullptr;
        for (QWidget* bearer : bearers) {
            if (bearer->geometry() == pixels(expected)) control = bearer;
        }
        if (!control && bearers.size() == 1) control = bearers.front();
        if (!control) {
            problems << QString("%1: none at %2").arg(nameOf(expected), inTwips(expected));
            continue;
        }
        listed << control;
        const QStringList differences = problemsOf(control, expected);
        if (!differences.isEmpty()) problems << nameOf(expected) + ": " + differences.join(", ");
    }
    for (const QWidget* container : containers) {
        for (const QWidget* control :
             container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!listed.contains(control)) {
                problems << QString("%1 (a %2 at %3) is not in the table")
                                .arg(control->objectName(), control->metaObject()->className(),
                                     inTwips(control->geometry()));
            }
        }
    }
    return problems;
}

// The controls that the Tab key visits, in the order it visits them, from the one that has
// the focus when the window opens (without one set, the first that takes the focus).
QStringList focusOrder(const QWidget* window) {
    const auto takesFocus = [](const QWidget* control) {
        return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled();
    };
    QList<const QWidget*> cycle;
    for (const QWidget* control = window->nextInFocusChain(); control != window;
         control = control->nextInFocusChain()) {
        if (takesFocus(control)) cycle << control;
    }
    const qsizetype start = std::max<qsizetype>(0, cycle.indexOf(window->focusWidget()));
    QStringList names;
    for (qsizetype i = 0; i < cycle.size(); ++i)
        names << cycle[(start + i) % cycle.size()]->objectName();
    return names;
}

QStringList names(std::span<const char* const> list) {
    QStringList result;
    for (const char* name : list) result << QString::fromUtf8(name);
    return result;
}

// The controls of a table that take the focus: buttons, option buttons, check boxes and lists.
QStringList focusTakers(std::span<const Control> table) {
    QStringList result;
    for (const Control& control : table) {
        if (control.kind == Kind::Button || control.kind == Kind::OptionButton ||
            control.kind == Kind::CheckBox || control.kind == Kind::List)
            result << control.name;
    }
    return result;
}

// A run of names as the focus visits them: between spaces.
QString runOf(std::span<const char* const> list) {
    return ' ' + names(list).join(' ') + ' ';
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Presses "查看Perk说明" and returns the effect window that it showed.
QWidget* showEffectWindow(app::AppShell& shell) {
    click(shell.mainWindow(), "Command00");
    QWidget* effects = shell.effectWindow();
    return effects && QTest::qWaitForWindowExposed(effects) ? effects : nullptr;
}

// Sets the desktop's font size, as a desktop theme does: the family stays.
void setDesktopFontSize(int points) {
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
}

// Sets the desktop's font as a desktop saves it, with its style name, in the family it has:
// `points` in size, regular.
void setSavedDesktopFont(int points) {
    QFont font;
    QVERIFY(font.fromString(
        QString("%1,%2,-1,5,50,0,0,0,0,0,Regular").arg(QApplication::font().family()).arg(points)));
    QApplication::setFont(font);
}

// A planner started as the program starts it, on a desktop whose font is `points` in size.
std::unique_ptr<app::AppShell> startOnDesktopFont(int points) {
    setDesktopFontSize(points);
    auto planner = std::make_unique<app::AppShell>(kNoBrowser);
    planner->start();
    return planner;
}

// Moves the build away from the start, so that every kind of text shows: a point, a perk
// rank, a mutation and the summary lines they make.
void changeTheBuild(const QWidget* window) {
    click(window, "Command1p");
    clickRow(window, "List1", 0);
    click(window, "Command11p");
    click(window, "Option2");
    click(window, "Check1");
    click(window, "Option1");
}

// The controls of a window, the notice strip aside, that draw their texts in another family
// than `family` or at another size than 9 pt. The windows it owns (a warning) are not its.
QStringList notInFamilyAt9Points(const QWidget* window, const QString& family) {
    QStringList others;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || control->objectName() == "Label8") continue;
        const QFontInfo font(control->font());
        if (font.family() != family || font.pointSize() != 9) {
            others << QString("%1: %2 %3 pt")
                          .arg(control->objectName(), font.family())
                          .arg(font.pointSize());
        }
    }
    return others;
}

using Pictures = QMap<QString, QImage>;

// A window as it stands, grabbed while it is the active window: only there are focus frames
// drawn.
QImage pictureOf(QWidget* window) {
    if (!window || !QTest::qWaitForWindowExposed(window)) return {};
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) return {};
    return window->grab().toImage();
}

// Every window the planner shows, as it draws it: the main window's three pages, with the
// perk information panel filled in, the effect window and the sponsor window. The build
// stays as it was.
Pictures picturesOfEveryWindow(app::AppShell& planner) {
    Pictures pictures;
    QWidget* window = planner.mainWindow();
    clickRow(window, "List1", 0);
    pictures["main window, perks page"] = pictureOf(window);
    click(window, "Option2");
    pictures["main window, mutations page"] = pictureOf(window);
    click(window, "Option3");
    pictures["main window, summary page"] = pictureOf(window);
    click(window, "Option1");
    click(window, "Command00");
    pictures["effect window"] = pictureOf(planner.effectWindow());
    click(window, "Command2");
    pictures["sponsor window"] = pictureOf(planner.sponsorWindow());
    return pictures;
}

// The pictures of `shown` that differ from those of `expected`, by name.
QString differingPictures(const Pictures& expected, const Pictures& shown) {
    QStringList differing;
    for (auto [name, picture] : expected.asKeyValueRange()) {
        if (picture.isNull() || shown.value(name) != picture) differing << name;
    }
    return differing.join("; ");
}

}  // namespace

class WindowLayoutTest : public WindowTest {
    Q_OBJECT
  public:
    WindowLayoutTest() : WindowTest(kWarningsButPlatformNotes) {}

  private slots:
    void mainWindowControls() {
        QWidget* window = mainWindow();
        QCOMPARE(window->objectName(), "Form1");
        QCOMPARE(window->windowTitle(), "Vostrel属性Perk加点模拟器v1.1.10（正式版）");
        QCOMPARE(window->size(), QSize(px(16035), px(9075)));
        // Else the highlighted text could not be told from the plain.
        QVERIFY(QApplication::palette().color(QPalette::Highlight) !=
                QApplication::palette().color(QPalette::WindowText));

        const QStringList problems = layoutProblems(window, layout_tables::kMainWindowControls);
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join('\n')));
    }

    // Only the notice strip has a font of its own, down to the parts of the controls.
    void mainWindowNoticeIsTheOnlyOwnFont() {
        QWidget* window = mainWindow();
        const QLabel* notice = find<QLabel>(window, "Label8");
        QVERIFY(notice);
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (control == notice) continue;
            QVERIFY2(!control->testAttribute(Qt::WA_SetFont), qPrintable(control->objectName()));
        }
    }

    void mainWindowFocusOrder() {
        const QStringList order = focusOrder(mainWindow());
        // The runs that the order fixes, each whole and in its order; the attribute buttons
        // first of all.
        const QString visits = ' ' + order.join(' ') + ' ';
        QVERIFY2(visits.startsWith(runOf(layout_tables::kAttributeButtonsFocusOrder)),
                 qPrintable(visits));
        QVERIFY2(visits.contains(runOf(layout_tables::kPerksPageFocusOrder)), qPrintable(visits));
        QVERIFY2(visits.contains(runOf(layout_tables::kMutationsPageFocusOrder)),
                 qPrintable(visits));
        // Each control that takes the focus, once.
        QCOMPARE(sorted(order).join(' '),
                 sorted(focusTakers(layout_tables::kMainWindowControls)).join(' '));
    }

    void effectWindowControls() {
        QWidget* effects = showEffectWindow(shell());
        QVERIFY(effects);
        QCOMPARE(effects->objectName(), "Form3");
        QCOMPARE(effects->windowTitle(),
                 "Perk效果说明（部分由于资料缺乏以及翻译问题不准确，欢迎指正）");
        QCOMPARE(effects->size(), QSize(px(10530), px(8235)));

        const QStringList problems = layoutProblems(effects, layout_tables::kEffectWindowControls);
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join('\n')));
    }

    void effectWindowFocusOrder() {
        QWidget* effects = showEffectWindow(shell());
        QVERIFY(effects);
        QCOMPARE(focusOrder(effects).join(' '),
                 names(layout_tables::kEffectWindowFocusOrder).join(' '));
    }

    // The sponsor window has no control: its picture, drawn at its own size, is all it shows.
    void sponsorWindowShowsOnlyItsPicture() {
        click(mainWindow(), "Command2");
        QWidget* sponsor = shell().sponsorWindow();
        QVERIFY(sponsor);
        QVERIFY(QTest::qWaitForWindowExposed(sponsor));
        QCOMPARE(sponsor->objectName(), "Form2");
        QCOMPARE(sponsor->windowTitle(), "资助【Tamsel】");
        QCOMPARE(sponsor->size(), QSize(px(5055), px(6105)));

        const QList<QWidget*> parts = sponsor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(parts.size(), 1);
        auto* picture = qobject_cast<QLabel*>(parts.front());
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().size(), QSize(335, 406));
        QVERIFY(!picture->hasScaledContents());
        QCOMPARE(picture->geometry(), QRect(0, 0, 335, 406));
        QCOMPARE(focusOrder(sponsor), QStringList());
    }

    // The windows are laid out for texts of 9 pt: whatever size the desktop sets for its font,
    // and whatever style name it saves with it, they draw the same pictures, at start, after a
    // reset and when the desktop's font changes while they are shown. The toolkit's own
    // dialogs keep the desktop's size.
    void textsKeepTheSizeTheLayoutWasMadeFor() {
        const QFont desktop = QApplication::font();
        const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
        delete mainWindow();  // the test starts planners of its own

        Pictures madeFor;
        {
            const auto planner = startOnDesktopFont(9);
            QVERIFY(QTest::qWaitForWindowExposed(planner->mainWindow()));
            changeTheBuild(planner->mainWindow());
            madeFor = picturesOfEveryWindow(*planner);
        }

        const auto planner = startOnDesktopFont(12);
        QVERIFY(QTest::qWaitForWindowExposed(planner->mainWindow()));
        changeTheBuild(planner->mainWindow());
        QCOMPARE(differingPictures(madeFor, picturesOfEveryWindow(*planner)), QString());

        setDesktopFontSize(14);
        QVERIFY(deliverPostedEvents());
        QCOMPARE(differingPictures(madeFor, picturesOfEveryWindow(*planner)), QString());

        // A style name in the desktop's font outweighs bold and italic when Qt picks a face.
        setSavedDesktopFont(10);
        QVERIFY(deliverPostedEvents());
        QCOMPARE(differingPictures(madeFor, picturesOfEveryWindow(*planner)), QString());

        click(planner->mainWindow(), "Command1");
        QVERIFY(QTest::qWaitForWindowExposed(planner->mainWindow()));
        changeTheBuild(planner->mainWindow());
        QCOMPARE(differingPictures(madeFor, picturesOfEveryWindow(*planner)), QString());

        // No browser starts: the warning comes in the desktop's font.
        click(planner->mainWindow(), "Command3");
        auto* warning = planner->mainWindow()->findChild<QMessageBox*>();
        QVERIFY(warning);
        QCOMPARE(QFontInfo(warning->font()).pointSize(), 10);

        // The texts take the desktop's family, also when it changes.
        const QString family = QStringLiteral("Noto Serif CJK SC");
        QApplication::setFont(QFont(family, 11));
        QVERIFY(deliverPostedEvents());
        const QList<const QWidget*> windows = {planner->mainWindow(), planner->effectWindow()};
        for (const QWidget* window : windows) {
            const QStringList others = notInFamilyAt9Points(window, family);
            QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
        }
    }

    void perkListsShowTheirRowsInOrder_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("rows");
        const char* const letters[] = {"S", "P", "E", "C", "I", "A", "L"};
        for (int attribute = 0; attribute < 7; ++attribute) {
            QTest::newRow(letters[attribute]) << QString("List%1").arg(attribute + 1)
                                              << names(layout_tables::kPerkRows[attribute]);
        }
    }

    void perkListsShowTheirRowsInOrder() {
        QFETCH(QString, list);
        QFETCH(QStringList, rows);
        const QStringList shown = rowsOf(mainWindow(), list);
        // Row by row, so that a failure names the row in plain characters.
        for (qsizetype row = 0; row < std::max(shown.size(), rows.size()); ++row) {
            const QString actual = shown.value(row, "(none)");
            const QString expected = rows.value(row, "(none)");
            QVERIFY2(
                actual == expected,
                qPrintable(QString("row %1: \"%2\", not \"%3\"").arg(row).arg(actual, expected)));
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
