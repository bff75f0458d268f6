// The attribute panel: seven attribute rows, the pool, the derived values, the bonus grid
// and the reset, link and sponsor buttons.
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "catalog/attributes.h"
#include "controls/controls.h"
#include "planner/label_names.h"
#include "planner/main_window.h"

namespace planner {

using controls::makeButton;
using controls::makeLabel;
using controls::makeNumberBox;
using controls::qstr;
using controls::TwipsRect;

namespace {

using catalog::Column;
using catalog::Field;

// The tops of the attribute rows, S to L (twips).
constexpr std::array<int, catalog::kAttributeCount> kAttributeRowTops = {1080, 1560, 2040, 2520,
                                                                         3000, 3480, 3960};

// One derived-value line under the attribute rows.
struct StatLine {
    // Object name given to the caption label.
    const char* captionName;
    const char* caption;
    int captionWidth;  // twips
    // Shared by the caption, the value and the line's bonus labels (twips).
    int top;
    // Width of the value label, in twips.
    int valueWidth;
};

// Indexed by catalog::Stat, since buildBonusGrid casts each index of this array to that enum, so
// the order here must follow the enum.
constexpr std::array<StatLine, catalog::kStatCount> kStatLines = {{
    {"Label6", "人物负重：", 975, 4920, 615},
    {"Label7", "生命值HP：", 1095, 5280, 495},
    {"Label9", "行动点AP：", 1095, 5640, 735},
}};

constexpr int kAttributeBonusLeft = 2280;
constexpr int kDerivedBonusLeft = 2160;  // its Day column stands 120 twips left of the attributes'
// Column n of a row starts n steps right of the row's left: on the attribute rows, column 2 starts
// at 2280 + 2 × 480 = 3240.
constexpr int kBonusColumnStep = 480;
// A bonus label fills its column, so that three-character bonuses such as "+15" or "-11"
// are not cut off.
constexpr int kBonusLabelWidth = kBonusColumnStep - 15;

// The place of a bonus label: the grid's left edge plus its column's offset, at the row's top.
TwipsRect bonusRect(Field field, int left, int top) {
    // Two labels of the grid are taller than the others.
    const bool tall = field == catalog::attributeBonus(0, Column::Grouped) ||
                      field == catalog::derivedBonus(catalog::Stat::HitPoints, Column::Grouped);
    // The two tall labels are 375 twips high; every other label is 255.
    return {left + kBonusColumnStep * static_cast<int>(field.column), top, kBonusLabelWidth,
            tall ? 375 : 255};
}

}  // namespace

// Builds the seven attribute rows, each with "-" and "+" buttons bound to stepAttribute for that
// attribute, then the pool box, the bonus grid and the three panel buttons.
void MainWindow::buildAttributePanel() {
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        const catalog::AttributeInfo& info = catalog::kAttributes[attribute];
        const QString number = QString::number(attribute + 1);
        const int top = kAttributeRowTops[attribute];
        AttributeControls& controls = attributes_[attribute];
        makeLabel(this, attributeLabelName(attribute), qstr(info.caption), {240, top, 615, 255});
        // Object names use the 1-based number: attribute 0 gives "Command1m", "Text1" and
        // "Command1p".
        controls.stepDown = makeButton(this, "Command" + number + "m", "-", {960, top, 255, 270});
        controls.value = makeNumberBox(this, "Text" + number, "1", {1320, top, 375, 270});
        controls.stepUp = makeButton(this, "Command" + number + "p", "+", {1800, top, 255, 270});
        connect(controls.stepDown, &QPushButton::clicked, this,
                [this, attribute] { stepAttribute(attribute, false); });
        connect(controls.stepUp, &QPushButton::clicked, this,
                [this, attribute] { stepAttribute(attribute, true); });
    }
    // One label, spaced to sit above the bonus columns, carries all their captions.
    makeLabel(this, "Label3", "常驻加成 白天 夜晚 组队", {1920, 720, 2175, 255});

    makeLabel(this, "Label0", "剩余属性点", {240, 4440, 1095, 375});
    // Kept, unlike the attribute captions, so the window can write the pool into it later.
    remainingPoints_ = makeNumberBox(this, "Text0", "49", {1320, 4440, 375, 270});
    buildBonusGrid();

    struct PanelButton {
        const char* name;
        const char* caption;
        int top;
        // The member of this window that the button's click is connected to.
        void (MainWindow::*request)();
    };
    // The three buttons stack 600 twips apart, from 7080 down to 8280.
    for (const PanelButton& button :
         {PanelButton{"Command1", "重置", 7080, &MainWindow::resetRequested},
          PanelButton{"Command4", "更多资料", 7680, &MainWindow::communityPageRequested},
          PanelButton{"Command2", "赞助作者", 8280, &MainWindow::sponsorWindowRequested}}) {
        QPushButton* control =
            makeButton(this, button.name, button.caption, {1080, button.top, 1695, 375});
        connect(control, &QPushButton::clicked, this, button.request);
        // Kept in the order reset, more information, sponsor.
        panelButtons_.push_back(control);
    }
}

// Creates every label whose text comes from the model and records each with its Field in
// fieldLabels_.
void MainWindow::buildBonusGrid() {
    const auto addFieldLabel = [this](Field field, TwipsRect rect) {
        // The text is read from the model as it stands at build time; a zero bonus shows as "+0".
        QLabel* label = makeLabel(this, fieldLabelName(field), qstr(model_.fieldText(field)), rect);
        fieldLabels_.emplace_back(field, label);
    };
    // The attribute rows get a label in every column.
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        const int top = kAttributeRowTops[attribute];
        for (int column = 0; column < catalog::kColumnCount; ++column) {
            const Field field = catalog::attributeBonus(attribute, static_cast<Column>(column));
            addFieldLabel(field, bonusRect(field, kAttributeBonusLeft, top));
        }
    }
    for (int stat = 0; stat < catalog::kStatCount; ++stat) {
        const StatLine& line = kStatLines[stat];
        // Relies on kStatLines following the Stat order.
        const auto derived = static_cast<catalog::Stat>(stat);
        makeLabel(this, line.captionName, line.caption, {240, line.top, line.captionWidth, 255});
        addFieldLabel(catalog::derivedValue(derived), {1320, line.top, line.valueWidth, 255});
        // Starts at column 1, so derived lines have no column-0 bonus label; column 1 lands at
        // 2160 + 480 = 2640.
        for (int column = 1; column < catalog::kColumnCount; ++column) {
            const Field field = catalog::derivedBonus(derived, static_cast<Column>(column));
            addFieldLabel(field, bonusRect(field, kDerivedBonusLeft, line.top));
        }
    }
}

}  // namespace planner
