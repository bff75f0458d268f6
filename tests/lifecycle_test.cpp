// Windows come and go many times over: resets replace the main window, the effect and sponsor
// windows are opened and closed again. Each secondary window opens once however often its
// button is pressed, comes back new after closing, and outlives the main window; after it all
// exactly the one main window is left, and it shows a new build.
#include <QCoreApplication>
#include <QSignalSpy>

#include "window_test_support.h"

using namespace window_test;

namespace {

constexpr int kResets = 500;
constexpr int kShowings = 200;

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

// Where the shell keeps a secondary window: the effect window or the sponsor window.
using WindowOf = QWidget* (*)(const app::AppShell&);

}  // namespace

Q_DECLARE_METATYPE(WindowOf)

class LifecycleTest : public WindowTest {
    Q_OBJECT
  private slots:
    void manyResetsLeaveOneNewMainWindow() {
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

        QCOMPARE(countTopLevelNamed("Form1"), 1);
        QCOMPARE(countTopLevelNamed("Form2"), 0);
        QCOMPARE(countTopLevelNamed("Form3"), 0);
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

    void secondaryWindowOpensOnceComesBackNewAndOutlivesTheMainWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<WindowOf>("windowOf");
        QTest::addColumn<QString>("name");
        // A click inside the window that changes what it shows, so that a test can tell the
        // window brought to the front from a new one; none where nothing can be changed.
        QTest::addColumn<QString>("change");
        QTest::newRow("sponsor window")
            << "Command2" << WindowOf([](const app::AppShell& shell) -> QWidget* {
                   return shell.sponsorWindow();
               })
            << "Form2" << QString();
        QTest::newRow("effect window")
            << "Command00"
            << WindowOf([](const app::AppShell& shell) -> QWidget* { return shell.effectWindow(); })
            << "Form3"
            << "Option3";
    }

    void secondaryWindowOpensOnceComesBackNewAndOutlivesTheMainWindow() {
        QFETCH(QString, button);
        QFETCH(WindowOf, windowOf);
        QFETCH(QString, name);
        QFETCH(QString, change);
        QPointer<QWidget> window = mainWindow();
        const auto open = [&] {
            expectRaiseNote();
            click(window, button);
            return windowOf(shell());
        };

        // Not made before the first press.
        QVERIFY(!windowOf(shell()));
        QCOMPARE(countTopLevelNamed(name), 0);

        QPointer<QWidget> secondary = open();
        QVERIFY(secondary);
        QVERIFY(QTest::qWaitForWindowActive(secondary));
        QCOMPARE(secondary->objectName(), name);
        QCOMPARE(countTopLevelNamed(name), 1);
        const QString caption = secondary->windowTitle();
        const Snapshot fresh = snapshot(secondary);
        if (!change.isEmpty()) {
            click(secondary, change);
            QVERIFY(snapshot(secondary) != fresh);
        }
        const Snapshot changed = snapshot(secondary);

        // A second press brings the same window to the front, as it was.
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QCOMPARE(open(), secondary.data());
        QCOMPARE(countTopLevelNamed(name), 1);
        QVERIFY(secondary->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), secondary.data());
        QCOMPARE(changesBetween(changed, snapshot(secondary)), QString());

        // Closed, it is gone; the next press makes a new one, as at its first showing.
        QVERIFY(secondary->close());
        QTRY_VERIFY(secondary.isNull());
        QVERIFY(!windowOf(shell()));
        QCOMPARE(countTopLevelNamed(name), 0);
        secondary = open();
        QVERIFY(secondary);
        QVERIFY(QTest::qWaitForWindowExposed(secondary));
        QCOMPARE(countTopLevelNamed(name), 1);
        QCOMPARE(secondary->windowTitle(), caption);
        QCOMPARE(changesBetween(fresh, snapshot(secondary)), QString());
        QVERIFY(secondary->close());

        // And so on, many times over, without a window left behind.
        for (int showing = 0; showing < kShowings; ++showing) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            secondary = open();
            QVERIFY2(secondary && secondary->isVisible(),
                     qPrintable(QString("showing %1").arg(showing)));
            QVERIFY(secondary->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(secondary.isNull() && !windowOf(shell()),
                     qPrintable(QString("showing %1 not deleted on close").arg(showing)));
        }
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{window.data()});

        // Open, it outlives the main window, as it was; closing it, the last window, is what
        // ends the program.
        secondary = open();
        QVERIFY(secondary);
        QVERIFY(QTest::qWaitForWindowExposed(secondary));
        if (!change.isEmpty()) click(secondary, change);
        const Snapshot shown = snapshot(secondary);
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        runInsideApplicationLoop([&] {
            QVERIFY(window->close());
            QTRY_VERIFY(window.isNull());
            // Whatever the close posted is delivered, a late lastWindowClosed included.
            QVERIFY(deliverPostedEvents());
            QVERIFY(secondary);
            QVERIFY(secondary->isVisible());
            QCOMPARE(changesBetween(shown, snapshot(secondary)), QString());
            QCOMPARE(lastWindowClosed.count(), 0);

            QVERIFY(secondary->close());
            QTRY_COMPARE(lastWindowClosed.count(), 1);
        });
    }
};

QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
