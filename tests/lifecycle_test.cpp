// Windows come and go many times over: resets replace the main window, the effect and sponsor
// windows are opened and closed again. Afterwards exactly the one main window is left, and
// it shows a new build.
#include <QCoreApplication>
#include <QGroupBox>

#include "window_test_support.h"

using namespace window_test;

namespace {

constexpr int kResets = 500;
constexpr int kEffectWindowShowings = 200;
constexpr int kSponsorWindowShowings = 200;

// Every text of a window's labels, number boxes and lists, with the control's name.
QStringList textsOf(const QWidget* window) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        texts << label->objectName() + "=" + label->text();
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        texts << box->objectName() + "=" + box->text();
    }
    for (const QListWidget* list : window->findChildren<QListWidget*>()) {
        texts << list->objectName() + "=" + rowsOf(list).join('|');
    }
    return texts;
}

// Moves every kind of number away from the start: points, a rank, a mutation, the summary.
void changeTheBuild(const QWidget* window) {
    click(window, "Command1p");
    click(window, "Command3p");
    clickRow(window, "List1", 16);
    click(window, "Command11p");
    click(window, "Option2");
    click(window, "Check12");
    click(window, "Option3");
}

int countTopLevel(const char* className) {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits(className)) ++count;
    }
    return count;
}

}  // namespace

class LifecycleTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void cleanup() { closeAllWindows(); }

    void manyResetsAndShowingsLeaveOneNewMainWindow() {
        app::AppShell shell(kNoBrowser);
        QVERIFY(start(shell));
        const QStringList startTexts = textsOf(shell.mainWindow());

        for (int reset = 0; reset < kResets; ++reset) {
            QPointer<QWidget> old = shell.mainWindow();
            changeTheBuild(old);
            QVERIFY2(textsOf(old) != startTexts, qPrintable(QString("reset %1").arg(reset)));
            click(old, "Command1");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(old.isNull(), qPrintable(QString("reset %1 left the old window").arg(reset)));
            QVERIFY2(shell.mainWindow() && shell.mainWindow()->isVisible(),
                     qPrintable(QString("reset %1 showed no main window").arg(reset)));
        }
        QVERIFY(QTest::qWaitForWindowExposed(shell.mainWindow()));

        for (int showing = 0; showing < kEffectWindowShowings; ++showing) {
            expectRaiseNote();
            click(shell.mainWindow(), "Command00");
            QPointer<QWidget> effects = shell.effectWindow();
            QVERIFY2(effects && effects->isVisible(),
                     qPrintable(QString("showing %1 of the effect window").arg(showing)));
            QVERIFY(effects->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(effects.isNull() && !shell.effectWindow(),
                     qPrintable(QString("effect window %1 not deleted on close").arg(showing)));
        }
        for (int showing = 0; showing < kSponsorWindowShowings; ++showing) {
            expectRaiseNote();
            click(shell.mainWindow(), "Command2");
            QPointer<QWidget> sponsor = shell.sponsorWindow();
            QVERIFY2(sponsor && sponsor->isVisible(),
                     qPrintable(QString("showing %1 of the sponsor window").arg(showing)));
            QVERIFY(sponsor->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(sponsor.isNull() && !shell.sponsorWindow(),
                     qPrintable(QString("sponsor window %1 not deleted on close").arg(showing)));
        }

        QCOMPARE(countTopLevel("planner::MainWindow"), 1);
        QCOMPARE(countTopLevel("effects::EffectWindow"), 0);
        QCOMPARE(countTopLevel("app::SponsorWindow"), 0);
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{shell.mainWindow()});

        // The one left is a new build on its first page.
        const QWidget* window = shell.mainWindow();
        QCOMPARE(textsOf(window), startTexts);
        QCOMPARE(textOf(window, "Text0"), QString("49"));
        for (int attribute = 1; attribute <= 7; ++attribute) {
            const QString n = QString::number(attribute);
            QCOMPARE(textOf(window, "Text" + n), QString("1"));
            QCOMPARE(textOf(window, "Text0" + n), QString("1"));
            QCOMPARE(textOf(window, "Text1" + n), QString("0"));
        }
        QVERIFY(find<QRadioButton>(window, "Option1")->isChecked());
        QVERIFY(find<QGroupBox>(window, "Frame1")->isVisible());
        QVERIFY(!find<QGroupBox>(window, "Frame2")->isVisible());
        QVERIFY(!find<QGroupBox>(window, "Frame3")->isVisible());
    }
};

QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
