#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <memory>

#include "app/sponsor_window.h"
#include "effects/effect_window.h"
#include "planner/main_window.h"

namespace app {

// Holds the program's three windows, each at most once: it creates the main window at
// start and anew on reset, and opens the effect window, the sponsor window and web links.
// Every start of the planner (the program, its window tests, its start-up benchmark) goes
// through start(). A main window is also built alone, without the shell: by the click
// benchmarks, and by the window tests of a long credits address and of windows held by
// value.
class AppShell : public QObject {
    Q_OBJECT
  public:
    // `browser` is the program that opens the web links.
    explicit AppShell(QString browser);
    ~AppShell() override;

    // Puts the toolkit's own texts into Chinese, for as long as the shell lives, then shows
    // the main window.
    void start();

    planner::MainWindow* mainWindow() const { return mainWindow_; }
    SponsorWindow* sponsorWindow() const { return sponsorWindow_; }
    effects::EffectWindow* effectWindow() const { return effectWindow_; }

  private:
    void createMainWindow();
    void reset();
    void showSponsorWindow();
    void showEffectWindow();
    void openLink(const QString& address);

    QString browser_;
    std::unique_ptr<QTranslator> toolkitTexts_;  // none where the translation is missing
    QPointer<planner::MainWindow> mainWindow_;
    QPointer<SponsorWindow> sponsorWindow_;
    QPointer<effects::EffectWindow> effectWindow_;
    QPointer<QMessageBox> linkWarning_;  // shown when the browser cannot be started
};

}  // namespace app
