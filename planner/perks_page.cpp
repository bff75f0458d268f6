// The perks page: seven perk columns and the perk information panel under them.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "catalog/attributes.h"
#include "catalog/perks.h"
#include "planner/controls.h"
#include "planner/main_window.h"
#include "planner/perk_row_delegate.h"
#include "planner/slanted_line.h"

namespace planner {
namespace {

constexpr int kColumnTop = 960;

int columnLeft(int attribute) {
    return 360 + 1560 * attribute;
}

// The size of the largest row of a perk list, measured once a run: giving every row this
// size spares the list from measuring each row's text again whenever a rank changes.
QSize perkRowSize(const QListWidget* list, int attribute) {
    static std::array<QSize, catalog::kAttributeCount> sizes;
    QSize& size = sizes[attribute];
    if (!size.isValid()) {
        for (int row = 0; row < list->count(); ++row) {
            size = size.expandedTo(list->sizeHintForIndex(list->model()->index(row, 0)));
        }
    }
    return size;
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

    makeLabel(page, QString("Label") + info.letter, qstr(info.caption),
              {info.columnHeadLeft, info.columnHeadTop, 615, 255});
    controls.rankDown = makeButton(page, "Command1" + number + "m", "-", {x, kColumnTop, 255, 270});
    controls.rank = makeNumberBox(page, "Text1" + number, "0", {x + 360, kColumnTop, 180, 270});
    place(new SlantedLine(page), "Line1", {x + 600, kColumnTop, 120, 240});
    controls.freePoints =
        makeNumberBox(page, "Text0" + number, "1", {x + 840, kColumnTop, 255, 270});
    controls.rankUp =
        makeButton(page, "Command1" + number + "p", "+", {x + 1200, kColumnTop, 255, 270});

    controls.perks = place(new QListWidget(page), "List" + number, {x, 1320, 1455, 5640});
    controls.perks->setSelectionMode(QAbstractItemView::SingleSelection);
    controls.perks->setItemDelegate(new PerkRowDelegate(controls.perks));
    const int perkCount = static_cast<int>(catalog::kPerkLists[attribute].size());
    for (int perk = 0; perk < perkCount; ++perk) {
        auto* row = new QListWidgetItem(qstr(model_.perkRowText(attribute, perk)), controls.perks);
        row->setData(Qt::UserRole, model_.perkRank(attribute, perk));
    }
    const QSize rowSize = perkRowSize(controls.perks, attribute);
    for (int perk = 0; perk < perkCount; ++perk) controls.perks->item(perk)->setSizeHint(rowSize);

    // A row is chosen by selecting it, with the mouse or the keyboard, and also by clicking
    // the row already selected, which shows that perk in the information panel again.
    const auto choose = [this, attribute] { perkRowChosen(attribute); };
    connect(controls.perks, &QListWidget::itemSelectionChanged, this, choose);
    connect(controls.perks, &QListWidget::itemClicked, this, choose);
    connect(controls.rankDown, &QPushButton::clicked, this,
            [this, attribute] { changePerkRank(attribute, false); });
    connect(controls.rankUp, &QPushButton::clicked, this,
            [this, attribute] { changePerkRank(attribute, true); });
}

void MainWindow::buildPerkInfoPanel(QGroupBox* page) {
    effectText_ = makeLabel(page, "Label10", QString(), {360, 7080, 9015, 495});
    effectText_->setWordWrap(true);
    showEffects_ = makeButton(page, "Command00", "查看Perk说明", {9720, 7080, 1455, 495});
    connect(showEffects_, &QPushButton::clicked, this, &MainWindow::effectWindowRequested);

    rankCostLabels_[0] = makeLabel(page, "Label001", "当前等级", {360, 7560, 855, 255});
    rankCostLabels_[1] = makeLabel(page, "Label002", "下一级消耗", {3360, 7560, 975, 255});
    rankValue_ = rankCostLabels_[2] = makeLabel(page, "Label003", "0", {1440, 7560, 375, 255});
    costValue_ = rankCostLabels_[3] = makeLabel(page, "Label004", "0", {4560, 7560, 1575, 255});
    for (QLabel* label : rankCostLabels_) label->hide();
}

}  // namespace planner
