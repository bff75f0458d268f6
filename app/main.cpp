/*
 * Creates the application and shell, shows the main window, runs the event loop.
 */
#include <QApplication>

#include "app/app_shell.h"
#include "app/links_config.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::AppShell shell(app::kBrowserPath);
    shell.start();
    return application.exec();
}
