#pragma once

#include <QLibraryInfo>
#include <QString>

class QTranslator;

namespace app {

// Puts the toolkit's own texts (standard buttons, context menus) into Simplified Chinese,
// like the rest of the interface, whatever the user's locale. Returns the installed
// translator, owned by the application, or nullptr when `folder` has no Chinese translation
// of the toolkit: those few texts then stay in English.
QTranslator* installToolkitTranslations(
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace app
