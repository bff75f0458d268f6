/*
 * Installs the toolkit's Chinese texts, then builds and starts the shell.
 */
#include "app/program.h"

#include "app/toolkit_translations.h"

namespace app {

Program::Program(const QString& browser)
    : toolkitTexts_(installToolkitTranslations()), shell_(browser) {
    shell_.start();
}

}  // namespace app
