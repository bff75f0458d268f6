#pragma once

#include <QFont>

namespace controls {

// The font of the windows' texts: the desktop's, at the 9 pt that the windows' fixed layouts
// were made for. Only the size is set, so the family and the rest follow the desktop, also
// when it changes them while the program runs.
QFont layoutFont();

// The main window's notice strip font: SimSun where installed, else an installed Chinese
// serif, 10.5 pt, bold and italic.
QFont noticeFont();

}  // namespace controls
