// The planner started exactly as the program starts it, reporting its first painted window
// (see first_paint_report.h). The benchmark runs it in turns with the floors,
// startup_texts_floor.cpp and startup_floor.cpp.
#include <QApplication>

#include "app/app_shell.h"
#include "app/links_config.h"
#include "bench/first_paint_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bench::FirstPaintReport report(application);
    app::AppShell shell(app::kBrowserPath);
    shell.start();
    return application.exec();
}
