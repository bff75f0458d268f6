/*
 * Loads the toolkit's Chinese translation from the folder and installs it; if either step fails,
 * the translator is discarded and null is returned.
 */
#include "app/toolkit_translations.h"

#include <QCoreApplication>

namespace app {

std::unique_ptr<QTranslator> installToolkitTranslations(const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_zh_CN"), folder) &&
        QCoreApplication::installTranslator(translator.get())) {
        return translator;
    }
    return nullptr;
}

}  // namespace app
