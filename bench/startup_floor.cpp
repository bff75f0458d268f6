// The floor of start-up: the least a program that shows the planner's window could do, a
// window of the main window's size with one label of Chinese text, so the Chinese font is
// loaded as any such window must. It reports its first painted window as the planner's
// probe does (see first_paint_report.h).
#include <QApplication>
#include <QLabel>

#include "bench/first_paint_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bench::FirstPaintReport report(application);
    QWidget window;
    window.setFixedSize(1069, 605);
    auto* label = new QLabel(QStringLiteral("角色属性加点模拟器"), &window);
    label->move(16, 16);
    window.show();
    return application.exec();
}
