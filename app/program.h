#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

#include "app/app_shell.h"
#include "app/links_config.h"

namespace app {

// The planner as the program starts it, once the application object exists: the toolkit's
// own texts put into Chinese, then the shell, which shows the main window. Its end deletes
// the windows and takes the translation back.
class Program {
  public:
    // `browser` is the program that opens the web links.
    explicit Program(const QString& browser = kBrowserPath);

    AppShell& shell() { return shell_; }

  private:
    std::unique_ptr<QTranslator> toolkitTexts_;
    AppShell shell_;
};

}  // namespace app
