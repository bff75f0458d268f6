#include "window_test_support.h"

using namespace window_test;

class MutationsSummaryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void cleanup() { closeAllWindows(); }
};

QTEST_MAIN(MutationsSummaryTest)
#include "mutations_summary_test.moc"
