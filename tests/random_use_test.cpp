#include "window_test_support.h"

using namespace window_test;

class RandomUseTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void cleanup() { closeAllWindows(); }
};

QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
