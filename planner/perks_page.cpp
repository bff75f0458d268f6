// The perks page: seven perk columns and the perk information panel under them.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "catalog/attributes.h"
#include "catalog/perks.h"
#include "controls/controls.h"
#include "controls/list_box.h"
#include "planner/label_names.h"
#include "planner/main_window.h"
#include "planner/perk_row_delegate.h"
#include "planner/slanted_line.h"

namespace planner {

using controls::ListBox;
using controls::makeButton;
using controls::makeLabel;
using controls::makeNumberBox;
using controls::place;
using controls::qstr;

namespace {

// The top of every column's rank row, which holds "-", the rank box, the slash, the free points
// and "+".
constexpr int kColumnTop = 960;

// Where each column's head stands on the page (twips), S to L.
constexpr std::array<QPoint, catalog::kAttributeCount> kColumnHeads = {
    {{720, 480}, {2400, 360}, {3960, 360}, {5520, 360}, {7080, 360}, {8640, 360}, {10080, 360}}};

// Columns stand 1560 twips apart, starting from 360: attribute 2 starts at 360 + 3120 = 3480.
int columnLeft(int attribute) {
    return 360 + 1560 * attribute;
}

// Gives every row of a list the size of its largest row, which spares the list from
// measuring each row's text again whenever a rank changes.
void giveRowsTheLargestSize(QListWidget* list) {
    // expandedTo takes width and height separately, so the result may pair one row's width with
    // another row's height.
    QSize largest;
    for (int row = 0; row < list->count(); ++row) {
        largest = largest.expandedTo(list->sizeHintForIndex(list->model()->index(row, 0)));
    }
    for (int row = 0; row < list->count(); ++row) list->item(row)->setSizeHint(largest);
}

}  // namespace

void MainWindow::buildPerksPage(QGroupBox* page) {
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        buildPerkColumn(page, attribute);
    }
    buildPerkInfoPanel(page);
}

void MainWindow::buildPerkColumn(QGroupBox* page, int attribute) {
    const catalog::AttributeInfo& info = catalog::kAttributes[attribute];
    const QString number = QString::number(attribute + 1);
    const int x = columnLeft(attribute);
    AttributeControls& controls = attributes_[attribute];

    const QPoint head = kColumnHeads[attribute];
    makeLabel(page, attributeLabelName(attribute), qstr(info.caption),
              {head.x(), head.y(), 615, 255});
    // Within the column, the rank row sits at fixed offsets from x: rank box +360, slash +600,
    // free points +840 and "+" at +1200.
    controls.rankDown = makeButton(page, "Command1" + number + "m", "-", {x, kColumnTop, 255, 270});
    controls.rank = makeNumberBox(page, "Text1" + number, "0", {x + 360, kColumnTop, 180, 270});
    place(new SlantedLine(page), "Line1", {x + 600, kColumnTop, 120, 240});
    controls.freePoints =
        makeNumberBox(page, "Text0" + number, "1", {x + 840, kColumnTop, 255, 270});
    controls.rankUp =
        makeButton(page, "Command1" + number + "p", "+", {x + 1200, kColumnTop, 255, 270});

    controls.perks = place(new ListBox(page), "List" + number, {x, 1320, 1455, 5640});
    // The list is the delegate's parent, so the delegate lives as long as the list.
    controls.perks->setItemDelegate(new PerkRowDelegate(controls.perks));
    const int perkCount = static_cast<int>(catalog::kPerkLists[attribute].size());
    for (int perk = 0; perk < perkCount; ++perk) {
        // Rows are added in catalog order, so a row's index is the perk index that rowChosen and
        // showSelectedPerkRow use.
        auto* row = new QListWidgetItem(qstr(model_.perkRowText(attribute, perk)), controls.perks);
        // The rank is stored as UserRole data beside the text, as showSelectedPerkRow does later.
        row->setData(Qt::UserRole, model_.perkRank(attribute, perk));
    }
    // Runs after every row exists, since it measures them all.
    giveRowsTheLargestSize(controls.perks);

    // Choosing the row already selected shows that perk in the information panel again.
    connect(controls.perks, &ListBox::rowChosen, this,
            [this, attribute](int perk) { perkRowChosen(attribute, perk); });
    connect(controls.rankDown, &QPushButton::clicked, this,
            [this, attribute] { changePerkRank(attribute, false); });
    connect(controls.rankUp, &QPushButton::clicked, this,
            [this, attribute] { changePerkRank(attribute, true); });
}

void MainWindow::buildPerkInfoPanel(QGroupBox* page) {
    // Stays empty until a perk is chosen; word wrap keeps a long effect text within the label's
    // width.
    effectText_ = makeLabel(page, "Label10", QString(), {360, 7080, 9015, 495});
    effectText_->setWordWrap(true);
    showEffects_ = makeButton(page, "Command00", "查看Perk说明", {9720, 7080, 1455, 495});
    connect(showEffects_, &QPushButton::clicked, this, &MainWindow::effectWindowRequested);

    rankCostLabels_[0] = makeLabel(page, "Label001", "当前等级", {360, 7560, 855, 255});
    rankCostLabels_[1] = makeLabel(page, "Label002", "下一级消耗", {3360, 7560, 975, 255});
    // The value labels are also the array's last two entries, so showPerkInfoPanel shows or hides
    // them together with their captions.
    rankValue_ = rankCostLabels_[2] = makeLabel(page, "Label003", "0", {1440, 7560, 375, 255});
    costValue_ = rankCostLabels_[3] = makeLabel(page, "Label004", "0", {4560, 7560, 1575, 255});
    // All four start hidden, as the model shows no rank or cost before a perk is chosen.
    for (QLabel* label : rankCostLabels_) label->hide();
}

}  // namespace planner
