#include "window_test_support.h"

using namespace window_test;

class PerkColumnsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void cleanup() { closeAllWindows(); }
};

QTEST_MAIN(PerkColumnsTest)
#include "perk_columns_test.moc"
