#include "app/app_shell.h"

#include "app/links_config.h"
#include "app/toolkit_translations.h"
#include "app/web_links.h"

namespace app {
namespace {

// The windows the shell creates are deleted when closed: closing the main window ends it,
// and the effect and sponsor windows are made anew the next time they are asked for.
template <typename Window>
Window* deletedOnClose(Window* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

// Shows a window, or brings the one already shown to the front.
void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

AppShell::AppShell(QString browser) : browser_(std::move(browser)) {}

AppShell::~AppShell() {
    delete mainWindow_;
    delete sponsorWindow_;
    delete effectWindow_;
}

void AppShell::start() {
    toolkitTexts_ = installToolkitTranslations();
    createMainWindow();
}

void AppShell::createMainWindow() {
    mainWindow_ = deletedOnClose(new planner::MainWindow(kStreamPageAddress));
    connect(mainWindow_, &planner::MainWindow::resetRequested, this, &AppShell::reset);
    connect(mainWindow_, &planner::MainWindow::sponsorWindowRequested, this,
            &AppShell::showSponsorWindow);
    connect(mainWindow_, &planner::MainWindow::effectWindowRequested, this,
            &AppShell::showEffectWindow);
    connect(mainWindow_, &planner::MainWindow::streamPageRequested, this,
            [this] { openLink(kStreamPageAddress); });
    connect(mainWindow_, &planner::MainWindow::communityPageRequested, this,
            [this] { openLink(kCommunityPageAddress); });
    mainWindow_->show();
}

void AppShell::reset() {
    // The old window leaves the screen before the new one comes, so the window system places
    // the new one as at start, not beside the old. Hiding it does not end the program, as
    // closing the last window would; it is deleted once its click handler has returned.
    planner::MainWindow* old = mainWindow_;
    old->hide();
    createMainWindow();
    old->deleteLater();
}

void AppShell::showSponsorWindow() {
    if (!sponsorWindow_) sponsorWindow_ = deletedOnClose(new SponsorWindow);
    showInFront(sponsorWindow_);
}

void AppShell::showEffectWindow() {
    if (!effectWindow_) effectWindow_ = deletedOnClose(new effects::EffectWindow);
    showInFront(effectWindow_);
}

// A failed link shows its warning; while that warning is open, the next failure brings it to
// the front with the newest address instead of opening another.
void AppShell::openLink(const QString& address) {
    if (openAddress(browser_, address)) return;
    if (!linkWarning_) {
        linkWarning_ = deletedOnClose(new QMessageBox(QMessageBox::Warning, "无法打开网页",
                                                      QString(), QMessageBox::Ok, mainWindow_));
        linkWarning_->setModal(false);
    }
    linkWarning_->setText("无法启动浏览器，请手动打开以下网址：\n" + address);
    showInFront(linkWarning_);
}

}  // namespace app
