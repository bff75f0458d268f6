#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

namespace app {

// Puts the toolkit's own texts (standard buttons, context menus) into Simplified Chinese,
// like the rest of the interface, whatever the user's locale, for as long as the returned
// translator lives. None, when `folder` has no Chinese translation of the toolkit: those few
// texts then stay in English.
std::unique_ptr<QTranslator> installToolkitTranslations(
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace app
