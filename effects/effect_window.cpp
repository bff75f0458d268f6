#include "effects/effect_window.h"

#include <QListWidget>
#include <QRadioButton>

#include "catalog/attributes.h"
#include "controls/controls.h"
#include "controls/list_box.h"
#include "effects/effect_table.h"

namespace effects {
namespace {

using controls::place;
using controls::TwipsRect;

// The selectors' left edges and widths, S to L. "A" and "L" are as wide as the others, so
// that their letters are not cut off beside the style's larger indicator.
constexpr std::array<std::pair<int, int>, catalog::kAttributeCount> kSelectorSpans = {
    {{240, 495}, {840, 495}, {1440, 615}, {2040, 495}, {2640, 495}, {3240, 495}, {3840, 495}}};
constexpr TwipsRect kListArea = {240, 480, 10095, 7620};

}  // namespace

EffectWindow::EffectWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("Form3");
    setWindowTitle("Perk效果说明（部分由于资料缺乏以及翻译问题不准确，欢迎指正）");
    controls::makeFixedWindow(this, 10530, 8235);

    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        const QString number = QString::number(attribute + 1);
        const QChar letter(catalog::kAttributes[attribute].letter);
        const auto [left, width] = kSelectorSpans[attribute];
        selectors_[attribute] =
            place(new QRadioButton(letter, this), "Option" + number, {left, 120, width, 255});
        connect(selectors_[attribute], &QRadioButton::clicked, this,
                [this, attribute] { showList(attribute); });

        lists_[attribute] = place(new controls::ListBox(this), "List" + number, kListArea);
        for (int row = 0; row < effectRowCount(attribute); ++row) {
            lists_[attribute]->addItem(controls::qstr(effectRow(attribute, row)));
        }
    }
    selectors_[0]->setChecked(true);

    // Focus: the S list, the seven selectors, then the other lists.
    setTabOrder(lists_[0], selectors_[0]);
    for (int i = 1; i < catalog::kAttributeCount; ++i)
        setTabOrder(selectors_[i - 1], selectors_[i]);
    setTabOrder(selectors_.back(), lists_[1]);
    for (int i = 2; i < catalog::kAttributeCount; ++i) setTabOrder(lists_[i - 1], lists_[i]);

    showList(0);
}

void EffectWindow::showList(int attribute) {
    for (int shown = 0; shown < catalog::kAttributeCount; ++shown) {
        lists_[shown]->setVisible(shown == attribute);
    }
}

}  // namespace effects
