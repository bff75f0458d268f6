#pragma once

#include <QFont>

namespace controls {

// The main window's notice strip font: SimSun where installed, else an installed Chinese
// serif, 10.5 pt, bold and italic.
QFont noticeFont();

}  // namespace controls
