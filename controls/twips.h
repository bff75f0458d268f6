#pragma once

#include <QWidget>

#include "controls/fonts.h"

namespace controls {

// Layouts are laid out in twips; 15 twips make one logical pixel.
constexpr int px(int twips) {
    return (twips + 7) / 15;
}

inline void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// A top-level window of fixed client size that can be minimised but not resized, whose texts
// keep the size its layout was made for.
inline void makeFixedWindow(QWidget* window, int widthTwips, int heightTwips) {
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(px(widthTwips), px(heightTwips));
    window->setFont(layoutFont());
}

}  // namespace controls
