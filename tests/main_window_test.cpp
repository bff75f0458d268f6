// The main window at start: its texts, its disabled number boxes and its pages.
#include "window_test_support.h"

using namespace window_test;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void cleanup() { closeAllWindows(); }

    void startShowsStartTexts() {
        app::AppShell shell(kNoBrowser);
        shell.start();
        QWidget* window = shell.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(textOf(window, "Text0"), QString("49"));
        QCOMPARE(textOf(window, "Labelfz"), QString("155"));
        click(window, "Command1p");
        QCOMPARE(textOf(window, "Text1"), QString("2"));
        QCOMPARE(textOf(window, "Labelfz"), QString("160"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
