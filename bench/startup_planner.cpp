// The planner started exactly as the program starts it, reporting its first painted window
// (see first_paint_report.h). The benchmark runs it in turns with startup_floor.cpp.
#include <QApplication>

#include "app/app_shell.h"
#include "app/links_config.h"
#include "app/toolkit_translations.h"
#include "bench/first_paint_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bench::FirstPaintReport report(application);
    app::installToolkitTranslations();
    app::AppShell shell(app::kBrowserPath);
    shell.start();
    return application.exec();
}
