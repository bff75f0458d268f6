// Renders the real windows offscreen into PNG files: the main window on each page, with
// a build in progress, and the effect and sponsor windows.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/app_shell.h"

namespace {

// Looks a control up by object name; when none of that type exists, qFatal ends the program, so a
// renamed control stops the run instead of saving a wrong picture.
template <typename Control>
Control* control(QWidget* window, const char* name) {
    auto* found = window->findChild<Control*>(name);
    if (!found) qFatal("no control named %s", name);
    return found;
}

void press(QWidget* window, const char* name, int times = 1) {
    // click() emits the button's signals without a mouse event; a `times` of zero or less presses
    // nothing.
    for (int i = 0; i < times; ++i) control<QAbstractButton>(window, name)->click();
}

void selectRow(QWidget* window, const char* list, int row) {
    control<QListWidget>(window, list)->setCurrentRow(row);
}

void save(QWidget* window, const QDir& folder, const QString& file) {
    // Lets pending updates reach the widget before grab() renders it; a file that cannot be
    // written ends the program.
    QApplication::processEvents();
    if (!window->grab().save(folder.filePath(file))) qFatal("cannot write %s", qPrintable(file));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Set before QApplication is built, so the application uses the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The first argument names the output folder; without one, the images go to the current
    // folder.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    app::AppShell shell(QStringLiteral("/nonexistent"));
    shell.start();
    QWidget* main = shell.mainWindow();

    // Each press acts on what the earlier ones left, so the later images show the same build.
    press(main, "Command1p", 4);
    press(main, "Command3p", 3);
    press(main, "Command5p", 2);
    selectRow(main, "List1", 16);
    press(main, "Command11p", 4);
    selectRow(main, "List3", 15);
    press(main, "Command13p", 2);
    selectRow(main, "List5", 0);
    press(main, "Command15p", 2);
    save(main, folder, "main-perks.png");

    press(main, "Option2");
    press(main, "Check2");
    press(main, "Check12");
    save(main, folder, "main-mutations.png");

    press(main, "Option3");
    save(main, folder, "main-summary.png");

    press(main, "Option1");
    press(main, "Command00");
    save(shell.effectWindow(), folder, "effect-window.png");
    press(main, "Command2");
    save(shell.sponsorWindow(), folder, "sponsor-window.png");
    return 0;
}
