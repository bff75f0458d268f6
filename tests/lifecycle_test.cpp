#include "window_test_support.h"

using namespace window_test;

class LifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void cleanup() { closeAllWindows(); }
};

QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
