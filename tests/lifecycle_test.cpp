// Windows come and go many times over: resets replace the main window, the effect and sponsor
// windows are opened and closed again. Afterwards exactly the one main window is left, and
// it shows a new build.
#include <QCoreApplication>

#include "window_test_support.h"

using namespace window_test;

namespace {

constexpr int kResets = 500;
constexpr int kEffectWindowShowings = 200;
constexpr int kSponsorWindowShowings = 200;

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

class LifecycleTest : public WindowTest {
    Q_OBJECT
  private slots:
    void manyResetsAndShowingsLeaveOneNewMainWindow() {
        const Snapshot atStart = snapshot(mainWindow());

        for (int reset = 0; reset < kResets; ++reset) {
            QPointer<QWidget> old = mainWindow();
            changeTheBuild(old);
            QVERIFY2(snapshot(old) != atStart, qPrintable(QString("reset %1").arg(reset)));
            click(old, "Command1");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(old.isNull(), qPrintable(QString("reset %1 left the old window").arg(reset)));
            QVERIFY2(mainWindow() && mainWindow()->isVisible(),
                     qPrintable(QString("reset %1 showed no main window").arg(reset)));
        }
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));

        for (int showing = 0; showing < kEffectWindowShowings; ++showing) {
            expectRaiseNote();
            click(mainWindow(), "Command00");
            QPointer<QWidget> effects = shell().effectWindow();
            QVERIFY2(effects && effects->isVisible(),
                     qPrintable(QString("showing %1 of the effect window").arg(showing)));
            QVERIFY(effects->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(effects.isNull() && !shell().effectWindow(),
                     qPrintable(QString("effect window %1 not deleted on close").arg(showing)));
        }
        for (int showing = 0; showing < kSponsorWindowShowings; ++showing) {
            expectRaiseNote();
            click(mainWindow(), "Command2");
            QPointer<QWidget> sponsor = shell().sponsorWindow();
            QVERIFY2(sponsor && sponsor->isVisible(),
                     qPrintable(QString("showing %1 of the sponsor window").arg(showing)));
            QVERIFY(sponsor->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(sponsor.isNull() && !shell().sponsorWindow(),
                     qPrintable(QString("sponsor window %1 not deleted on close").arg(showing)));
        }

        QCOMPARE(countTopLevel("planner::MainWindow"), 1);
        QCOMPARE(countTopLevel("effects::EffectWindow"), 0);
        QCOMPARE(countTopLevel("app::SponsorWindow"), 0);
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{mainWindow()});

        // The one left is a new build on its first page.
        const QWidget* window = mainWindow();
        QCOMPARE(changesBetween(atStart, snapshot(window)), QString());
        QCOMPARE(textOf(window, "Text0"), QString("49"));
        for (int attribute = 1; attribute <= 7; ++attribute) {
            const QString n = QString::number(attribute);
            QCOMPARE(textOf(window, "Text" + n), QString("1"));
            QCOMPARE(textOf(window, "Text0" + n), QString("1"));
            QCOMPARE(textOf(window, "Text1" + n), QString("0"));
        }
        QVERIFY(isChecked(window, "Option1"));
        QVERIFY(isShown(window, "Frame1"));
        QVERIFY(!isShown(window, "Frame2"));
        QVERIFY(!isShown(window, "Frame3"));
    }
};

QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
