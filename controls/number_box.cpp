#include "controls/number_box.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>

namespace controls {
namespace {

// The contrast that the numbers keep with the box: a margin above the 4.5:1 that text
// needs to be read with ease.
constexpr double kReadableContrast = 4.75;

// The contrast ratio of two colours, as the web's accessibility guidelines define it.
double contrastRatio(const QColor& first, const QColor& second) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// `from` moved towards `to` by step/kSteps of the way.
constexpr int kSteps = 256;
QColor blend(const QColor& from, const QColor& to, int step) {
    const auto channel = [step](int a, int b) { return a + (b - a) * step / kSteps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The palette's disabled text colour where it stands out enough from the disabled box; else
// that colour moved towards the normal text colour just as far as it takes (all the way
// where even that does not stand out enough).
QColor readableDisabledText(const QPalette& palette) {
    const QColor box = palette.color(QPalette::Disabled, QPalette::Base);
    const QColor disabled = palette.color(QPalette::Disabled, QPalette::Text);
    const QColor normal = palette.color(QPalette::Active, QPalette::Text);
    // Moving towards the normal text colour, the contrast grows: the fewest steps that reach
    // the readable contrast, by halving.
    int readable = kSteps;
    for (int unreadable = -1; readable - unreadable > 1;) {
        const int step = (unreadable + readable) / 2;
        if (contrastRatio(blend(disabled, normal, step), box) >= kReadableContrast) {
            readable = step;
        } else {
            unreadable = step;
        }
    }
    return blend(disabled, normal, readable);
}

}  // namespace

NumberBox::NumberBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    useReadableDisabledText();
}

void NumberBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) useReadableDisabledText();
}

// Derived from the palette that the box inherits, not from its own, which holds the colour
// derived before.
void NumberBox::useReadableDisabledText() {
    const QPalette inherited =
        parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    const QColor readable = readableDisabledText(inherited);
    if (palette().color(QPalette::Disabled, QPalette::Text) == readable) return;
    QPalette own = palette();
    own.setColor(QPalette::Disabled, QPalette::Text, readable);
    setPalette(own);
}

}  // namespace controls
