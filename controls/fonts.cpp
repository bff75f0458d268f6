#include "controls/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace controls {

QFont layoutFont() {
    QFont font;
    font.setPointSize(9);
    return font;
}

// Only installed families are asked for, so Qt never has to resolve font aliases. The
// lookup is only slow the first time, when it fills Qt's font database, which the window's
// first text would fill anyway.
QFont noticeFont() {
    QFont font;
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"SimSun", "宋体", "Noto Serif CJK SC"}) {
        if (installed.contains(QString::fromUtf8(family))) {
            font.setFamily(QString::fromUtf8(family));
            break;
        }
    }
    font.setPointSizeF(10.5);
    font.setBold(true);
    font.setItalic(true);
    // Set, though empty, so that the desktop's style name ("Regular", say) is not taken: it
    // would outweigh bold and italic, and the regular face would be emboldened instead.
    font.setStyleName(QString());
    return font;
}

}  // namespace controls
