#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "controls/number_box.h"
#include "controls/twips.h"

namespace controls {

// Rectangle of a control, in twips from its container's top-left corner.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline QString qstr(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets a label's or box's text unless it already shows it: a box lays its text out anew on
// every set, even an unchanged one.
template <typename Control>
void showText(Control* control, const QString& text) {
    if (control->text() != text) control->setText(text);
}

template <typename Control>
Control* place(Control* control, const QString& name, TwipsRect rect) {
    control->setObjectName(name);
    placeTwips(control, rect.left, rect.top, rect.width, rect.height);
    return control;
}

inline QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text,
                         TwipsRect rect) {
    auto* label = place(new QLabel(text, parent), name, rect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

inline QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                               TwipsRect rect) {
    return place(new QPushButton(caption, parent), name, rect);
}

inline QLineEdit* makeNumberBox(QWidget* parent, const QString& name, const QString& text,
                                TwipsRect rect) {
    auto* box = place(new NumberBox(text, parent), name, rect);
    // The line edit keeps two pixels of its own inside the frame on each side, which would
    // cut a rank box's digit and a free-points box's "15"; the text takes them back.
    box->setTextMargins(-2, 0, -2, 0);
    return box;
}

}  // namespace controls
