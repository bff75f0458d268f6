/*
 * Draws the slash from the top-right to the bottom-left pixel in the window-text colour.
 */
#include "planner/slanted_line.h"

#include <QPainter>

namespace planner {

void SlantedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(width() - 1, 0, 0, height() - 1);
}

}  // namespace planner
