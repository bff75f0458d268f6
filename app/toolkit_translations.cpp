#include "app/toolkit_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

QTranslator* installToolkitTranslations(const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_zh_CN"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace app
