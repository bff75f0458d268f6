/*
 * Builds the planner's fixed-size window and keeps its widgets in step with the BuildModel it
 * owns. The constructor runs the builders in a set order: the page selector creates the three page
 * frames that the page builders then fill, and the focus order and the disabling come only after
 * every control exists. Each click handler makes one model call; where the model reports a change,
 * it copies the model's texts back through showNumbers, showSelectedPerkRow or showPerkInfoPanel,
 * and the window keeps no numbers of its own.
 */
#include "planner/main_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

#include "catalog/attributes.h"
#include "controls/controls.h"
#include "controls/fonts.h"
#include "controls/list_box.h"
#include "planner/credits_button.h"

namespace planner {

using controls::makeFixedWindow;
using controls::makeLabel;
using controls::place;
using controls::qstr;
using controls::showText;
using controls::TwipsRect;

namespace {

struct PageInfo {
    const char* caption;
    TwipsRect selector;
};

// Indexed by the Page values, so the perks page is entry 0, the mutations page 1 and the summary
// page 2.
constexpr PageInfo kPages[] = {
    {"Perks", {4320, 720, 1095, 255}},
    {"突变", {5280, 720, 1455, 255}},
    {"状态结算", {6240, 720, 1095, 300}},
};
// All three frames take this one rectangle, and showPage keeps exactly one of them visible.
constexpr TwipsRect kPageArea = {4080, 1080, 11655, 7935};

}  // namespace

MainWindow::MainWindow(const QString& streamPageAddress, QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Vostrel属性Perk加点模拟器v1.1.10（正式版）");
    makeFixedWindow(this, 16035, 9075);

    buildNoticeStrip(streamPageAddress);
    buildPageSelector();
    buildAttributePanel();
    // pages_ holds null until buildPageSelector has run, so the page builders must come after it.
    buildPerksPage(pages_[PerksPage]);
    buildMutationsPage(pages_[MutationsPage]);
    buildSummaryPage(pages_[SummaryPage]);
    // Reads every control pointer, so it must follow all the builders.
    setFocusOrder();
    disableNumberBoxes();
    // The "-" of attribute 0 heads the tab chain that setFocusOrder builds.
    attributes_[0].stepDown->setFocus();
}

void MainWindow::buildNoticeStrip(const QString& streamPageAddress) {
    makeLabel(this, "Label8", "【Ostrand】全体成员荣誉发行！", {0, 0, 4455, 255})
        ->setFont(controls::noticeFont());
    makeLabel(this, "Label1", "由于资料有限，本作部分内容可能存在错误，望大家多多批评指正！",
              {4440, 0, 5415, 255});
    makeLabel(this, "Label4", "欢迎广大玩家朋友提供宝贵修改意见！！！", {9840, 0, 3495, 255});
    makeLabel(this, "Label2", "本模拟器版权归作者所有", {13320, 0, 2655, 255});
    QLabel* groupNotice = makeLabel(this, "Label5", "本作品后续测试更新唯一地点，Q群000000000",
                                    {240, 360, 3855, 255});
    // The group notice uses the palette's highlight colour as its text colour; only this label's
    // own palette changes.
    QPalette highlighted = groupNotice->palette();
    highlighted.setColor(QPalette::WindowText, highlighted.color(QPalette::Highlight));
    groupNotice->setPalette(highlighted);

    auto* credits = place(new CreditsButton(this), "Command3", {10560, 360, 5175, 495});
    // showAddress elides to the button's present width, so it must run after place has given the
    // button its rectangle.
    credits->showAddress(streamPageAddress);
    // The window only forwards the click as streamPageRequested; opening the address is left to
    // whatever is connected to that signal.
    connect(credits, &QPushButton::clicked, this, &MainWindow::streamPageRequested);
}

void MainWindow::buildPageSelector() {
    for (int page = 0; page < 3; ++page) {
        const QString number = QString::number(page + 1);
        auto* selector = place(new QRadioButton(kPages[page].caption, this), "Option" + number,
                               kPages[page].selector);
        selector->setChecked(page == PerksPage);
        // clicked comes only from the user's click, not from setChecked, so the initial check
        // above calls no handler.
        connect(selector, &QRadioButton::clicked, this,
                [this, page] { choosePage(static_cast<Page>(page)); });
        pageSelectors_[page] = selector;

        auto* frame = place(new QGroupBox(kPages[page].caption, this), "Frame" + number, kPageArea);
        frame->setVisible(page == PerksPage);
        pages_[page] = frame;
    }
}

void MainWindow::buildSummaryPage(QGroupBox* page) {
    summary_ = place(new controls::ListBox(page), "List8", {240, 360, 8655, 7080});
}

void MainWindow::setFocusOrder() {
    std::vector<QWidget*> order;
    // The attribute buttons first: "-" of S, L, A, I, C, E, P, then their "+" likewise.
    for (bool up : {false, true}) {
        for (int attribute : {0, 6, 5, 4, 3, 2, 1}) {
            order.push_back(up ? attributes_[attribute].stepUp : attributes_[attribute].stepDown);
        }
    }
    order.insert(order.end(), panelButtons_.begin(), panelButtons_.end());
    order.insert(order.end(), pageSelectors_.begin(), pageSelectors_.end());
    for (const AttributeControls& controls : attributes_) order.push_back(controls.perks);
    for (const AttributeControls& controls : attributes_) {
        order.push_back(controls.rankDown);
        order.push_back(controls.rankUp);
    }
    order.push_back(showEffects_);
    // The mutation boxes join the chain from the last box to the first.
    order.insert(order.end(), mutations_.rbegin(), mutations_.rend());
    order.push_back(summary_);
    // Chains each widget to the next one, so the order of the list becomes the Tab order.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::disableNumberBoxes() {
    // The number boxes only display model texts written through showText; disabling them keeps the
    // user from typing into them.
    remainingPoints_->setEnabled(false);
    for (AttributeControls& controls : attributes_) controls.value->setEnabled(false);
    for (AttributeControls& controls : attributes_) controls.freePoints->setEnabled(false);
    for (AttributeControls& controls : attributes_) controls.rank->setEnabled(false);
}

// A click on the page already shown changes nothing. The click switches the page, not the
// toggle before it: the button repaints itself at once between the two, and a page switched
// before that repaint took nearly twice as long to appear.
void MainWindow::choosePage(Page page) {
    if (pages_[page]->isHidden()) showPage(page);
}

void MainWindow::showPage(Page page) {
    for (int shown = 0; shown < 3; ++shown) pages_[shown]->setVisible(shown == page);
    // The summary list is emptied on every page switch and refilled from the model only when the
    // summary page opens, so it shows the build as it stood when that page last opened.
    summary_->clear();
    if (page != SummaryPage) return;
    for (const std::string& line : model_.summaryLines()) summary_->addItem(qstr(line));
}

void MainWindow::stepAttribute(int attribute, bool up) {
    const bool changed =
        up ? model_.stepAttributeUp(attribute) : model_.stepAttributeDown(attribute);
    if (changed) showNumbers();
}

void MainWindow::perkRowChosen(int attribute, int perk) {
    model_.selectPerk(attribute, perk);
    // Choosing a row refreshes the rank box, the effect text and the rank and cost labels, but not
    // the row itself.
    showText(attributes_[attribute].rank, qstr(model_.selectedPerkRankText(attribute)));
    effectText_->setText(qstr(model_.perkInfoPanel().effectText));
    showPerkInfoPanel();
}

void MainWindow::changePerkRank(int attribute, bool up) {
    const bool changed = up ? model_.addPerkRank(attribute) : model_.removePerkRank(attribute);
    if (changed) {
        // Only the selected perk's rank changed, so only its row and the rank box are rewritten.
        showSelectedPerkRow(attribute);
        showNumbers();
    }
    // The panel shows the model's last refresh, which a refused "+" also makes.
    showPerkInfoPanel();
}

void MainWindow::mutationClicked(int mutation, bool checked) {
    model_.setMutation(mutation, checked);
    // setMutation reports no change, so the numbers are redrawn on every click.
    showNumbers();
}

void MainWindow::showNumbers() {
    showText(remainingPoints_, qstr(model_.remainingPointsText()));
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        showText(attributes_[attribute].value, qstr(model_.attributeValueText(attribute)));
        showText(attributes_[attribute].freePoints, qstr(model_.freePerkPointsText(attribute)));
    }
    // Each field label registered in fieldLabels_ receives its model text.
    for (auto& [field, label] : fieldLabels_) showText(label, qstr(model_.fieldText(field)));
}

void MainWindow::showSelectedPerkRow(int attribute) {
    // Dereferenced without a check: this runs only after the model has accepted a rank change, and
    // the model accepts one only when that column has a selected perk.
    const int perk = *model_.selectedPerk(attribute);
    QListWidgetItem* row = attributes_[attribute].perks->item(perk);
    row->setText(qstr(model_.perkRowText(attribute, perk)));
    row->setData(Qt::UserRole, model_.perkRank(attribute, perk));
    showText(attributes_[attribute].rank, qstr(model_.selectedPerkRankText(attribute)));
}

void MainWindow::showPerkInfoPanel() {
    const PerkInfoPanel& panel = model_.perkInfoPanel();
    showText(rankValue_, qstr(panel.rankText));
    showText(costValue_, qstr(panel.costText));
    // The two captions and the two values are shown or hidden together, following the model's
    // rankCostShown.
    for (QLabel* label : rankCostLabels_) label->setVisible(panel.rankCostShown);
}

}  // namespace planner
