#include "window_test_support.h"

using namespace window_test;

class EffectWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void cleanup() { closeAllWindows(); }
};

QTEST_MAIN(EffectWindowTest)
#include "effect_window_test.moc"
