// The floor of start-up that shows what the planner's start screen shows: every text a user
// sees there (the 204 perk rows, the labels, the captions, the numbers) in bare Qt controls
// of the planner's sizes, in a window of the main window's size, with no planner code and
// no build model. Like the planner, it puts the toolkit's own texts into Chinese, draws the
// notice strip's first line in the notice font and the other texts in the windows' font. The
// perk rows and attribute captions come from the game data; the rest is written here as the
// start screen shows it. It reports its first painted window as the planner's probe does
// (see first_paint_report.h).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/toolkit_translations.h"
#include "bench/first_paint_report.h"
#include "catalog/attributes.h"
#include "catalog/perks.h"
#include "controls/fonts.h"

namespace {

template <typename Control>
Control* put(Control* control, int x, int y, int width, int height) {
    control->setGeometry(x, y, width, height);
    return control;
}

QLabel* addLabel(QWidget* parent, const QString& text, int x, int y, int width) {
    return put(new QLabel(text, parent), x, y, width, 17);
}

void addButton(QWidget* parent, const QString& caption, int x, int y, int width, int height) {
    put(new QPushButton(caption, parent), x, y, width, height);
}

void addNumberBox(QWidget* parent, const QString& text, int x, int y, int width) {
    put(new QLineEdit(text, parent), x, y, width, 18)->setEnabled(false);
}

void addNoticeStrip(QWidget* window) {
    addLabel(window, "【Ostrand】全体成员荣誉发行！", 0, 0, 297)->setFont(controls::noticeFont());
    addLabel(window, "由于资料有限，本作部分内容可能存在错误，望大家多多批评指正！", 296, 0, 361);
    addLabel(window, "欢迎广大玩家朋友提供宝贵修改意见！！！", 656, 0, 233);
    addLabel(window, "本模拟器版权归作者所有", 888, 0, 177);
    addLabel(window, "本作品后续测试更新唯一地点，Q群000000000", 16, 24, 257);
    addButton(window,
              "作者：示例作者　测试：示例测试组　直播间：示例直播间\nhttps://example.org/stream",
              704, 24, 345, 33);
    const char* pages[] = {"Perks", "突变", "状态结算"};
    for (int page = 0; page < 3; ++page)
        put(new QRadioButton(pages[page], window), 288 + 64 * page, 48, 73, 17)
            ->setChecked(page == 0);
}

void addAttributePanel(QWidget* window) {
    addLabel(window, "常驻加成 白天 夜晚 组队", 128, 48, 145);
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        const int y = 72 + 32 * attribute;
        addLabel(window, QString::fromUtf8(catalog::kAttributes[attribute].caption), 16, y, 41);
        addButton(window, "-", 64, y, 17, 18);
        addNumberBox(window, "1", 88, y, 25);
        addButton(window, "+", 120, y, 17, 18);
        for (int column = 0; column < catalog::kColumnCount; ++column)
            addLabel(window, "+0", 152 + 32 * column, y, 31);
    }
    addLabel(window, "剩余属性点", 16, 296, 73);
    addNumberBox(window, "49", 88, 296, 25);
    const char* statCaptions[] = {"人物负重：", "生命值HP：", "行动点AP："};
    for (int stat = 0; stat < catalog::kStatCount; ++stat) {
        const int y = 328 + 24 * stat;
        addLabel(window, statCaptions[stat], 16, y, 73);
        addLabel(window, QString::number(catalog::kStartDerivedValues[stat]), 88, y, 41);
        for (int column = 1; column < catalog::kColumnCount; ++column)
            addLabel(window, "+0", 144 + 32 * column, y, 31);
    }
    int y = 472;
    for (const char* caption : {"重置", "更多资料", "赞助作者"}) {
        addButton(window, caption, 72, y, 113, 25);
        y += 40;
    }
}

void addPerksPage(QWidget* window) {
    auto* page = put(new QGroupBox("Perks", window), 272, 72, 777, 529);
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        const int x = 24 + 104 * attribute;
        addLabel(page, QString::fromUtf8(catalog::kAttributes[attribute].caption), x + 24, 24, 41);
        addButton(page, "-", x, 64, 17, 18);
        addNumberBox(page, "0", x + 24, 64, 12);
        addNumberBox(page, "1", x + 56, 64, 17);
        addButton(page, "+", x + 80, 64, 17, 18);
        QStringList rows;
        for (const catalog::Perk& perk : catalog::kPerkLists[attribute])
            rows << QString::fromUtf8(catalog::perkItemText(perk, 0));
        put(new QListWidget(page), x, 88, 97, 376)->addItems(rows);
    }
    addButton(page, "查看Perk说明", 648, 472, 97, 33);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bench::FirstPaintReport report(application);
    const auto toolkitTexts = app::installToolkitTranslations();
    QWidget window;
    window.setWindowTitle("Vostrel属性Perk加点模拟器v1.1.10（正式版）");
    window.setFixedSize(1069, 605);
    window.setFont(controls::layoutFont());
    addNoticeStrip(&window);
    addAttributePanel(&window);
    addPerksPage(&window);
    window.show();
    return application.exec();
}
