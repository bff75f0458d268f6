// The planner started as the program starts it (app::Program), reporting its first painted
// window (see first_paint_report.h). The benchmark runs it in turns with the floors,
// startup_texts_floor.cpp and startup_floor.cpp.
#include <QApplication>

#include "app/program.h"
#include "bench/first_paint_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bench::FirstPaintReport report(application);
    const app::Program program;
    return application.exec();
}
