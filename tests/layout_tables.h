/*
 * Records, as constant tables, how the main window and the perk effect window are laid out. Each
 * Control row gives a widget's container, object name, kind, starting caption and rectangle, plus
 * a Look and a Text for the few rows that differ from the defaults. Main window rows with a
 * nullptr container sit on the window itself; the rest sit on one of the three page frames and are
 * measured from its corner. Separate arrays of object names give focus orders, and kPerkRows
 * collects the seven arrays of perk rows as spans indexed 0 for S to 6 for L. Every table is
 * inline and const, so several test files can include this header and share one definition of
 * each.
 */
#pragma once

// What the three windows show where: every control with its kind, caption and rectangle,
// the order in which the keyboard's focus visits them, and the rows of the seven perk lists.

#include <span>

namespace layout_tables {

// A SlantedLine row gives only the box around the drawn line and no caption. Column X is 360 +
// 1560 (n − 1), so C (n = 4) has X = 5040. Its "/" runs from (5760, 960) to (5640, 1200), and its
// box is left 5640, top 960, 120 wide and 240 high, as its Line1 row says.
enum class Kind { Label, Button, NumberBox, OptionButton, Frame, CheckBox, List, SlantedLine };

// How a control looks besides its caption, where it does not keep the toolkit's default.
enum class Look {
    // The default look: rows that stop after the rectangle get this.
    Plain,
    // Only Label5 uses it, the same row that takes Text::ThenNumber.
    HighlightedText,  // its text in the palette's highlight colour
    // Only Label8, the first main window row, uses it.
    NoticeFont,       // the notice strip's serif, 10.5 pt, bold and italic
    // Only Command3 uses it, a button whose caption is nullptr.
    UpArrowPointer,   // the mouse pointer over it is the upward arrow
};

// How a widget's live text relates to the row's caption.
enum class Text {
    // The default; every row except Label5 uses it.
    Exact,       // the caption as given
    // Only Label5 uses it. The number is not recorded here, so only the caption before it is
    // fixed.
    ThenNumber,  // the caption as given, followed by a number
};

// One row per widget, written as an aggregate initialiser. Because look and text have defaults,
// most rows give just eight values, ending with the height.
struct Control {
    // The page frames Frame1 to Frame3 share one rectangle: 4080, 1080, 11655 × 7935. Their
    // children are measured from its top-left corner, so a Frame1 row at 360 across sits 4440
    // twips from the window's left edge.
    const char* container;  // the page frame that holds it; nullptr: the window itself
    // Names repeat, so a lookup by name alone can hit several rows. Labels names both the S label
    // in the attribute rows and the one on Frame1, and all seven slanted lines on Frame1 are
    // Line1, so container plus name still leaves the lines ambiguous.
    const char* name;
    // List rows carry no caption; the rows of the main window's seven perk columns are given by
    // kPerkRows instead.
    Kind kind;
    // What it shows at start; nullptr where it shows no caption or a text of the program's
    // own choosing (the rights notice, the credits).
    const char* caption;
    // A twip is 1/1440 inch, which is 15 to a pixel at 96 dots per inch. At that density the
    // effect window's lists, 10095 × 7620, come to 673 × 508 pixels, and a height of 255 comes to
    // 17.
    int left, top, width, height;  // twips, from the container's top-left corner
    // Defaulted, so a row names a look only when it has one of the three others.
    Look look = Look::Plain;
    // Initialisers are positional, so a row can set text only after setting look. Label5 therefore
    // names Look::HighlightedText before Text::ThenNumber.
    Text text = Text::Exact;
};

// The main window.
inline const Control kMainWindowControls[] = {
    // The notice strip, the credits button and the page selector.
    {nullptr, "Label8", Kind::Label, "【Ostrand】全体成员荣誉发行！", 0, 0, 4455, 255,
     Look::NoticeFont},
    {nullptr, "Label1", Kind::Label, "由于资料有限，本作部分内容可能存在错误，望大家多多批评指正！",
     4440, 0, 5415, 255},
    {nullptr, "Label4", Kind::Label, "欢迎广大玩家朋友提供宝贵修改意见！！！", 9840, 0, 3495, 255},
    {nullptr, "Label2", Kind::Label, nullptr, 13320, 0, 2655, 255},
    {nullptr, "Label5", Kind::Label, "本作品后续测试更新唯一地点，Q群", 240, 360, 3855, 255,
     Look::HighlightedText, Text::ThenNumber},
    {nullptr, "Command3", Kind::Button, nullptr, 10560, 360, 5175, 495, Look::UpArrowPointer},
    {nullptr, "Option1", Kind::OptionButton, "Perks", 4320, 720, 1095, 255},
    {nullptr, "Option2", Kind::OptionButton, "突变", 5280, 720, 1455, 255},
    {nullptr, "Option3", Kind::OptionButton, "状态结算", 6240, 720, 1095, 300},
    {nullptr, "Frame1", Kind::Frame, "Perks", 4080, 1080, 11655, 7935},
    {nullptr, "Frame2", Kind::Frame, "突变", 4080, 1080, 11655, 7935},
    {nullptr, "Frame3", Kind::Frame, "状态结算", 4080, 1080, 11655, 7935},
    // The attribute rows. The bonus labels are 465 wide, not 255: a deliberate widening, so
    // that a bonus of three characters ("+15", "-11") fits.
    {nullptr, "Labels", Kind::Label, "S 力量", 240, 1080, 615, 255},
    {nullptr, "Command1m", Kind::Button, "-", 960, 1080, 255, 270},
    {nullptr, "Text1", Kind::NumberBox, "1", 1320, 1080, 375, 270},
    {nullptr, "Command1p", Kind::Button, "+", 1800, 1080, 255, 270},
    {nullptr, "Labels1", Kind::Label, "+0", 2280, 1080, 465, 255},
    {nullptr, "Labels2", Kind::Label, "+0", 2760, 1080, 465, 255},
    {nullptr, "Labels3", Kind::Label, "+0", 3240, 1080, 465, 255},
    {nullptr, "Labels4", Kind::Label, "+0", 3720, 1080, 465, 375},
    {nullptr, "Labelp", Kind::Label, "P 感知", 240, 1560, 615, 255},
    {nullptr, "Command2m", Kind::Button, "-", 960, 1560, 255, 270},
    {nullptr, "Text2", Kind::NumberBox, "1", 1320, 1560, 375, 270},
    {nullptr, "Command2p", Kind::Button, "+", 1800, 1560, 255, 270},
    {nullptr, "Labelp1", Kind::Label, "+0", 2280, 1560, 465, 255},
    {nullptr, "Labelp2", Kind::Label, "+0", 2760, 1560, 465, 255},
    {nullptr, "Labelp3", Kind::Label, "+0", 3240, 1560, 465, 255},
    {nullptr, "Labelp4", Kind::Label, "+0", 3720, 1560, 465, 255},
    {nullptr, "Labele", Kind::Label, "E 耐力", 240, 2040, 615, 255},
    {nullptr, "Command3m", Kind::Button, "-", 960, 2040, 255, 270},
    {nullptr, "Text3", Kind::NumberBox, "1", 1320, 2040, 375, 270},
    {nullptr, "Command3p", Kind::Button, "+", 1800, 2040, 255, 270},
    {nullptr, "Labele1", Kind::Label, "+0", 2280, 2040, 465, 255},
    {nullptr, "Labele2", Kind::Label, "+0", 2760, 2040, 465, 255},
    {nullptr, "Labele3", Kind::Label, "+0", 3240, 2040, 465, 255},
    {nullptr, "Labele4", Kind::Label, "+0", 3720, 2040, 465, 255},
    {nullptr, "Labelc", Kind::Label, "C 魅力", 240, 2520, 615, 255},
    {nullptr, "Command4m", Kind::Button, "-", 960, 2520, 255, 270},
    {nullptr, "Text4", Kind::NumberBox, "1", 1320, 2520, 375, 270},
    {nullptr, "Command4p", Kind::Button, "+", 1800, 2520, 255, 270},
    {nullptr, "Labelc1", Kind::Label, "+0", 2280, 2520, 465, 255},
    {nullptr, "Labelc2", Kind::Label, "+0", 2760, 2520, 465, 255},
    {nullptr, "Labelc3", Kind::Label, "+0", 3240, 2520, 465, 255},
    {nullptr, "Labelc4", Kind::Label, "+0", 3720, 2520, 465, 255},
    {nullptr, "Labeli", Kind::Label, "I 智力", 240, 3000, 615, 255},
    {nullptr, "Command5m", Kind::Button, "-", 960, 3000, 255, 270},
    {nullptr, "Text5", Kind::NumberBox, "1", 1320, 3000, 375, 270},
    {nullptr, "Command5p", Kind::Button, "+", 1800, 3000, 255, 270},
    {nullptr, "Labeli1", Kind::Label, "+0", 2280, 3000, 465, 255},
    {nullptr, "Labeli2", Kind::Label, "+0", 2760, 3000, 465, 255},
    {nullptr, "Labeli3", Kind::Label, "+0", 3240, 3000, 465, 255},
    {nullptr, "Labeli4", Kind::Label, "+0", 3720, 3000, 465, 255},
    {nullptr, "Labela", Kind::Label, "A 敏捷", 240, 3480, 615, 255},
    {nullptr, "Command6m", Kind::Button, "-", 960, 3480, 255, 270},
    {nullptr, "Text6", Kind::NumberBox, "1", 1320, 3480, 375, 270},
    {nullptr, "Command6p", Kind::Button, "+", 1800, 3480, 255, 270},
    {nullptr, "Labela1", Kind::Label, "+0", 2280, 3480, 465, 255},
    {nullptr, "Labela2", Kind::Label, "+0", 2760, 3480, 465, 255},
    {nullptr, "Labela3", Kind::Label, "+0", 3240, 3480, 465, 255},
    {nullptr, "Labela4", Kind::Label, "+0", 3720, 3480, 465, 255},
    {nullptr, "Labell", Kind::Label, "L 幸运", 240, 3960, 615, 255},
    {nullptr, "Command7m", Kind::Button, "-", 960, 3960, 255, 270},
    {nullptr, "Text7", Kind::NumberBox, "1", 1320, 3960, 375, 270},
    {nullptr, "Command7p", Kind::Button, "+", 1800, 3960, 255, 270},
    {nullptr, "Labell1", Kind::Label, "+0", 2280, 3960, 465, 255},
    {nullptr, "Labell2", Kind::Label, "+0", 2760, 3960, 465, 255},
    {nullptr, "Labell3", Kind::Label, "+0", 3240, 3960, 465, 255},
    {nullptr, "Labell4", Kind::Label, "+0", 3720, 3960, 465, 255},
    {nullptr, "Label3", Kind::Label, "常驻加成 白天 夜晚 组队", 1920, 720, 2175, 255},
    // The pool, the derived values and their bonuses (widened as above).
    {nullptr, "Label0", Kind::Label, "剩余属性点", 240, 4440, 1095, 375},
    {nullptr, "Text0", Kind::NumberBox, "49", 1320, 4440, 375, 270},
    {nullptr, "Label6", Kind::Label, "人物负重：", 240, 4920, 975, 255},
    {nullptr, "Labelfz", Kind::Label, "155", 1320, 4920, 615, 255},
    {nullptr, "Labelfz2", Kind::Label, "+0", 2640, 4920, 465, 255},
    {nullptr, "Labelfz3", Kind::Label, "+0", 3120, 4920, 465, 255},
    {nullptr, "Labelfz4", Kind::Label, "+0", 3600, 4920, 465, 255},
    {nullptr, "Label7", Kind::Label, "生命值HP：", 240, 5280, 1095, 255},
    {nullptr, "Labelhp", Kind::Label, "250", 1320, 5280, 495, 255},
    {nullptr, "Labelhp2", Kind::Label, "+0", 2640, 5280, 465, 255},
    {nullptr, "Labelhp3", Kind::Label, "+0", 3120, 5280, 465, 255},
    {nullptr, "Labelhp4", Kind::Label, "+0", 3600, 5280, 465, 375},
    {nullptr, "Label9", Kind::Label, "行动点AP：", 240, 5640, 1095, 255},
    {nullptr, "Labelap", Kind::Label, "105", 1320, 5640, 735, 255},
    {nullptr, "Labelap2", Kind::Label, "+0", 2640, 5640, 465, 255},
    {nullptr, "Labelap3", Kind::Label, "+0", 3120, 5640, 465, 255},
    {nullptr, "Labelap4", Kind::Label, "+0", 3600, 5640, 465, 255},
    // The buttons at the foot of the panel.
    {nullptr, "Command1", Kind::Button, "重置", 1080, 7080, 1695, 375},
    {nullptr, "Command4", Kind::Button, "更多资料", 1080, 7680, 1695, 375},
    {nullptr, "Command2", Kind::Button, "赞助作者", 1080, 8280, 1695, 375},
    // The perks page: seven perk columns, S to L, the column of attribute n at
    // X = 360 + 1560 (n - 1), and the perk information panel. Each column's slanted line, a "/"
    // from (X + 720, 960) down to (X + 600, 1200), is given by the box around it.
    {"Frame1", "Labels", Kind::Label, "S 力量", 720, 480, 615, 255},
    {"Frame1", "Command11m", Kind::Button, "-", 360, 960, 255, 270},
    {"Frame1", "Text11", Kind::NumberBox, "0", 720, 960, 180, 270},
    {"Frame1", "Line1", Kind::SlantedLine, nullptr, 960, 960, 120, 240},
    {"Frame1", "Text01", Kind::NumberBox, "1", 1200, 960, 255, 270},
    {"Frame1", "Command11p", Kind::Button, "+", 1560, 960, 255, 270},
    {"Frame1", "List1", Kind::List, nullptr, 360, 1320, 1455, 5640},
    {"Frame1", "Labelp", Kind::Label, "P 感知", 2400, 360, 615, 255},
    {"Frame1", "Command12m", Kind::Button, "-", 1920, 960, 255, 270},
    {"Frame1", "Text12", Kind::NumberBox, "0", 2280, 960, 180, 270},
    {"Frame1", "Line1", Kind::SlantedLine, nullptr, 2520, 960, 120, 240},
    {"Frame1", "Text02", Kind::NumberBox, "1", 2760, 960, 255, 270},
    {"Frame1", "Command12p", Kind::Button, "+", 3120, 960, 255, 270},
    {"Frame1", "List2", Kind::List, nullptr, 1920, 1320, 1455, 5640},
    {"Frame1", "Labele", Kind::Label, "E 耐力", 3960, 360, 615, 255},
    {"Frame1", "Command13m", Kind::Button, "-", 3480, 960, 255, 270},
    {"Frame1", "Text13", Kind::NumberBox, "0", 3840, 960, 180, 270},
    {"Frame1", "Line1", Kind::SlantedLine, nullptr, 4080, 960, 120, 240},
    {"Frame1", "Text03", Kind::NumberBox, "1", 4320, 960, 255, 270},
    {"Frame1", "Command13p", Kind::Button, "+", 4680, 960, 255, 270},
    {"Frame1", "List3", Kind::List, nullptr, 3480, 1320, 1455, 5640},
    {"Frame1", "Labelc", Kind::Label, "C 魅力", 5520, 360, 615, 255},
    {"Frame1", "Command14m", Kind::Button, "-", 5040, 960, 255, 270},
    {"Frame1", "Text14", Kind::NumberBox, "0", 5400, 960, 180, 270},
    {"Frame1", "Line1", Kind::SlantedLine, nullptr, 5640, 960, 120, 240},
    {"Frame1", "Text04", Kind::NumberBox, "1", 5880, 960, 255, 270},
    {"Frame1", "Command14p", Kind::Button, "+", 6240, 960, 255, 270},
    {"Frame1", "List4", Kind::List, nullptr, 5040, 1320, 1455, 5640},
    {"Frame1", "Labeli", Kind::Label, "I 智力", 7080, 360, 615, 255},
    {"Frame1", "Command15m", Kind::Button, "-", 6600, 960, 255, 270},
    {"Frame1", "Text15", Kind::NumberBox, "0", 6960, 960, 180, 270},
    {"Frame1", "Line1", Kind::SlantedLine, nullptr, 7200, 960, 120, 240},
    {"Frame1", "Text05", Kind::NumberBox, "1", 7440, 960, 255, 270},
    {"Frame1", "Command15p", Kind::Button, "+", 7800, 960, 255, 270},
    {"Frame1", "List5", Kind::List, nullptr, 6600, 1320, 1455, 5640},
    {"Frame1", "Labela", Kind::Label, "A 敏捷", 8640, 360, 615, 255},
    {"Frame1", "Command16m", Kind::Button, "-", 8160, 960, 255, 270},
    {"Frame1", "Text16", Kind::NumberBox, "0", 8520, 960, 180, 270},
    {"Frame1", "Line1", Kind::SlantedLine, nullptr, 8760, 960, 120, 240},
    {"Frame1", "Text06", Kind::NumberBox, "1", 9000, 960, 255, 270},
    {"Frame1", "Command16p", Kind::Button, "+", 9360, 960, 255, 270},
    {"Frame1", "List6", Kind::List, nullptr, 8160, 1320, 1455, 5640},
    {"Frame1", "Labell", Kind::Label, "L 幸运", 10080, 360, 615, 255},
    {"Frame1", "Command17m", Kind::Button, "-", 9720, 960, 255, 270},
    {"Frame1", "Text17", Kind::NumberBox, "0", 10080, 960, 180, 270},
    {"Frame1", "Line1", Kind::SlantedLine, nullptr, 10320, 960, 120, 240},
    {"Frame1", "Text07", Kind::NumberBox, "1", 10560, 960, 255, 270},
    {"Frame1", "Command17p", Kind::Button, "+", 10920, 960, 255, 270},
    {"Frame1", "List7", Kind::List, nullptr, 9720, 1320, 1455, 5640},
    {"Frame1", "Label10", Kind::Label, "", 360, 7080, 9015, 495},
    {"Frame1", "Command00", Kind::Button, "查看Perk说明", 9720, 7080, 1455, 495},
    {"Frame1", "Label001", Kind::Label, "当前等级", 360, 7560, 855, 255},
    {"Frame1", "Label003", Kind::Label, "0", 1440, 7560, 375, 255},
    {"Frame1", "Label002", Kind::Label, "下一级消耗", 3360, 7560, 975, 255},
    {"Frame1", "Label004", Kind::Label, "0", 4560, 7560, 1575, 255},
    // The mutations page.
    {"Frame2", "Check1", Kind::CheckBox, "肾上腺素：-50HP，武器造成更多伤害", 360, 360, 7815, 360},
    {"Frame2", "Check2", Kind::CheckBox, "鸟类骨骼：+4敏捷（A），-4力量（S），减少坠落伤害", 360,
     720, 7575, 360},
    {"Frame2", "Check3", Kind::CheckBox, "食肉动物：食用肉类获得双倍收益且不会生病，但不能食用蔬菜",
     360, 1080, 6375, 360},
    {"Frame2", "Check4", Kind::CheckBox, "变色龙：  在战斗中静止时隐身（未装备动力装甲）", 360,
     1440, 5895, 360},
    {"Frame2", "Check5", Kind::CheckBox, "鹰眼：    +25%暴击伤害，+4感知（P），-4力量（S）", 360,
     1800, 5175, 360},
    {"Frame2", "Check6", Kind::CheckBox,
     "Egghead（鸡蛋头？）：+6智力（I），-3力量（S），-3耐力（E）", 360, 2160, 6375, 360},
    {"Frame2", "Check7", Kind::CheckBox, "电力充能：受到近战攻击时有几率瘫痪敌人", 360, 2520, 5175,
     360},
    {"Frame2", "Check8", Kind::CheckBox, "神之使者：队友所受伤害-25%，自己所受伤害+25", 360, 2880,
     4575, 360},
    {"Frame2", "Check9", Kind::CheckBox, "接地导体：能量抗性+100，能量伤害-20%", 360, 3240, 4215,
     360},
    {"Frame2", "Check10", Kind::CheckBox, "治愈因子：生命值恢复速度+300%，化学品效果-55%", 360,
     3600, 4815, 360},
    {"Frame2", "Check11", Kind::CheckBox,
     "食草动物：食用蔬菜获得双倍收益且不会生病，但不能食用肉类", 360, 3960, 5535, 360},
    {"Frame2", "Check12", Kind::CheckBox, "从众心理：组队时所有属性点+2，不组队时所有属性点-2", 360,
     4320, 5775, 360},
    {"Frame2", "Check13", Kind::CheckBox, "有袋类动物：+20负重且跳跃高度增加，-4智力（I）", 360,
     4680, 7095, 360},
    {"Frame2", "Check14", Kind::CheckBox, "瘟疫行者：自身疾病会在周围形成毒气", 360, 5040, 9135,
     360},
    {"Frame2", "Check15", Kind::CheckBox, "鳞状皮肤：+50伤害和能量抗性，-25AP", 360, 5400, 10095,
     360},
    {"Frame2", "Check16", Kind::CheckBox,
     "魔鬼速度：增加武器装填速度，移动速度+20%，但你会饿/渴得更快（+50%）", 360, 5760, 9135, 360},
    {"Frame2", "Check17", Kind::CheckBox, "爪子：    徒手伤害+25%并能造成流血效果，-4敏捷（A）",
     360, 6120, 9255, 360},
    {"Frame2", "Check18", Kind::CheckBox,
     "扭曲肌肉：-50%武器精准度，+25双手和单手武器伤害，增加致残几率", 360, 6480, 9735, 360},
    {"Frame2", "Check19", Kind::CheckBox,
     "放射性同位素：使用双手武器攻击时有机会给敌人造成辐射伤害", 360, 6840, 7575, 360},
    // The summary page.
    {"Frame3", "List8", Kind::List, nullptr, 240, 360, 8655, 7080},
};

// The main window's focus order, in the runs that it fixes: the attribute buttons come
// first ("-" of S, L, A, I, C, E, P, then their "+" likewise); the perks page runs from its
// lists through its buttons, column by column; the mutation boxes stand together, bottom up.
inline const char* const kAttributeButtonsFocusOrder[] = {
    "Command1m", "Command7m", "Command6m", "Command5m", "Command4m", "Command3m", "Command2m",
    "Command1p", "Command7p", "Command6p", "Command5p", "Command4p", "Command3p", "Command2p"};
// Twenty-two names: the seven lists, then "-" and "+" of Command11 to Command17 in turn, then
// Command00. The number boxes, labels and slanted lines have no place in it.
inline const char* const kPerksPageFocusOrder[] = {
    "List1",      "List2",      "List3",      "List4",      "List5",      "List6",
    "List7",      "Command11m", "Command11p", "Command12m", "Command12p", "Command13m",
    "Command13p", "Command14m", "Command14p", "Command15m", "Command15p", "Command16m",
    "Command16p", "Command17m", "Command17p", "Command00"};
// Nineteen names from Check19 down to Check1, the reverse of the page table, where Check1 stands
// topmost at 360 and Check19 lowest at 6840.
inline const char* const kMutationsPageFocusOrder[] = {
    "Check19", "Check18", "Check17", "Check16", "Check15", "Check14", "Check13",
    "Check12", "Check11", "Check10", "Check9",  "Check8",  "Check7",  "Check6",
    "Check5",  "Check4",  "Check3",  "Check2",  "Check1"};

// The perk effect window.
inline const Control kEffectWindowControls[] = {
    // "A" and "L" are 495 wide, not 375: a deliberate widening, so that their letters fit
    // beside the style's option indicator.
    {nullptr, "Option1", Kind::OptionButton, "S", 240, 120, 495, 255},
    {nullptr, "Option2", Kind::OptionButton, "P", 840, 120, 495, 255},
    {nullptr, "Option3", Kind::OptionButton, "E", 1440, 120, 615, 255},
    {nullptr, "Option4", Kind::OptionButton, "C", 2040, 120, 495, 255},
    {nullptr, "Option5", Kind::OptionButton, "I", 2640, 120, 495, 255},
    {nullptr, "Option6", Kind::OptionButton, "A", 3240, 120, 495, 255},
    {nullptr, "Option7", Kind::OptionButton, "L", 3840, 120, 495, 255},
    {nullptr, "List1", Kind::List, nullptr, 240, 480, 10095, 7620},
    {nullptr, "List2", Kind::List, nullptr, 240, 480, 10095, 7620},
    {nullptr, "List3", Kind::List, nullptr, 240, 480, 10095, 7620},
    {nullptr, "List4", Kind::List, nullptr, 240, 480, 10095, 7620},
    {nullptr, "List5", Kind::List, nullptr, 240, 480, 10095, 7620},
    {nullptr, "List6", Kind::List, nullptr, 240, 480, 10095, 7620},
    {nullptr, "List7", Kind::List, nullptr, 240, 480, 10095, 7620},
};

// The effect window's focus order.
inline const char* const kEffectWindowFocusOrder[] = {
    "List1",   "Option1", "Option2", "Option3", "Option4", "Option5", "Option6",
    "Option7", "List2",   "List3",   "List4",   "List5",   "List6",   "List7"};

// The rows of the seven perk lists at rank 0, S to L, in the order they stand.
inline const char* const kPerkRowsS[] = {
    "0/3角斗士",          // 0
    "0/3旅行药店",        // 1
    "0/3铁拳",            // 2
    "0/3重击者",          // 3
    "0/3仓鼠",            // 4
    "0/3霰弹枪手",        // 5
    "0/2破坏者",          // 6
    "0/2体格健壮",        // 7
    "0/3《蛮人古古那》",  // 8
    "0/3武术家",          // 9
    "0/3散弹",            // 10
    "0/3专家级角斗士",    // 11
    "0/3拦截",            // 12
    "0/2子弹带",          // 13
    "0/3专家级霰弹枪手",  // 14
    "0/3专家级重击者",    // 15
    "0/4强背",            // 16
    "0/3内置电池",        // 17
    "0/3重枪手",          // 18
    "0/3军械快车",        // 19
    "0/2完全充电",        // 20
    "0/3门牙",            // 21
    "0/3携带武器",        // 22
    "0/3重新装弹",        // 23
    "0/3子弹护盾",        // 24
    "0/3专家级重枪手",    // 25
    "0/3天堂路",          // 26
    "0/3大师级角斗士",    // 27
    "0/3大师级霰弹枪",    // 28
    "0/3大师级重击者",    // 29
    "0/3大师级重枪手",    // 30
};
// 29 rows. The P effect list holds 58, which is 2 × 29, one more than the 2n − 1 the other six
// follow, since it ends in an empty row; its last perk, index 28, is on effect row 56.
inline const char* const kPerkRowsP[] = {
    "0/3集中火力",      // 0
    "0/3屠夫之赐",      // 1
    "0/1园艺高手",      // 2
    "0/1开锁",          // 3
    "0/3百发百中",      // 4
    "0/3步枪手",        // 5
    "0/3双向飞碟射击",  // 6
    "0/1杂志收藏家",    // 7
    "0/3杀虫剂",        // 8
    "0/3突击队",        // 9
    "0/1感知娃娃",      // 10
    "0/3地面进攻",      // 11
    "0/1专家级开锁",    // 12
    "0/3专家级步枪手",  // 13
    "0/1寻宝高手",      // 14
    "0/3夜猫子",        // 15
    "0/3专家级突击队",  // 16
    "0/1觉察力",        // 17
    "0/3狙击手",        // 18
    "0/3坦克杀手",      // 19
    "0/4折射镜",        // 20
    "0/3发光视线",      // 21
    "0/2投弹手",        // 22
    "0/3远射",          // 23
    "0/3小心手雷",      // 24
    "0/1大师级开锁",    // 25
    "0/3大师级步枪手",  // 26
    "0/3大师级突击队",  // 27
    "0/1夜行动物",      // 28
};
// 31 rows, as many as S and A. The E effect list has 2 × 31 − 1 = 61 rows, with its last perk, 赋命者
// at index 30, on row 60.
inline const char* const kPerkRowsE[] = {
    "0/3铜肠铁胃",          // 0
    "0/3单峰骆驼",          // 1
    "0/3百毒不侵",          // 2
    "0/3慢速代谢剂",        // 3
    "0/3解渴饮品",          // 4
    "0/1乖乖狗",            // 5
    "0/3环境抗性",          // 6
    "0/2修复水力发电设施",  // 7
    "0/2精神百倍",          // 8
    "0/2可乐爱好者",        // 9
    "0/3食人族",            // 10
    "0/3接种疫苗",          // 11
    "0/2克服饥饿",          // 12
    "0/2家里蹲",            // 13
    "0/3超合金骨骼",        // 14
    "0/3太阳能充电",        // 15
    "0/3嗜药狂人",          // 16
    "0/1水男孩/水女孩",     // 17
    "0/3防火服",            // 18
    "0/5铁甲衣",            // 19
    "0/2夜间坚韧",          // 20
    "0/2亡魂",              // 21
    "0/4辐射抗性",          // 22
    "0/3尸鬼体质",          // 23
    "0/1乐辐派",            // 24
    "0/1品酒家",            // 25
    "0/3彻夜不眠",          // 26
    "0/2药物抗性",          // 27
    "0/2古铜色皮肤",        // 28
    "0/2光合作用",          // 29
    "0/3赋命者",            // 30
};
// 28 rows, so 55 effect rows. Index 3, 0/4保镖, is the perk whose effect row 6 the plain-text test
// compares, including its "&".
inline const char* const kPerkRowsC[] = {
    "0/3激励",         // 0
    "0/2欢乐露营者",   // 1
    "0/3独行侠",       // 2
    "0/4保镖",         // 3
    "0/3苛刻的交易",   // 4
    "0/3E.M.T.",       // 5
    "0/2吸血生物",     // 6
    "0/2充满魅力",     // 7
    "0/1军医",         // 8
    "0/2逍遥自在",     // 9
    "0/3注射器",       // 10
    "0/3团队军医",     // 11
    "0/1蒙古大夫",     // 12
    "0/2派对男/女孩",  // 13
    "0/1旅行社",       // 14
    "0/1治愈之手",     // 15
    "0/3动物之友",     // 16
    "0/2过分慷慨",     // 17
    "0/2防疫",         // 18
    "0/3精神治疗师",   // 19
    "0/2小队机动",     // 20
    "0/3慈善家",       // 21
    "0/3抑制器",       // 22
    "0/1奇怪的数字",   // 23
    "0/3辐射海绵",     // 24
    "0/3新鲜伤口",     // 25
    "0/3友善之火",     // 26
    "0/3废土低语者",   // 27
};
// 24 rows, the fewest, and 47 effect rows. Index 0, 急救箱, is the perk clicked by the test that runs
// before any effect window exists.
inline const char* const kPerkRowsI[] = {
    "0/3急救箱",        // 0
    "0/1骇客",          // 1
    "0/3专业水管工",    // 2
    "0/3药剂师",        // 3
    "0/5临时武士",      // 4
    "0/5爆破专家",      // 5
    "0/5枪械师",        // 6
    "0/1拆解专家",      // 7
    "0/3护甲商",        // 8
    "0/3承包商",        // 9
    "0/2会造成核分裂",  // 10
    "0/1专家级骇客",    // 11
    "0/3修补匠",        // 12
    "0/2专家级核分裂",  // 13
    "0/1化学家",        // 14
    "0/3稳定",          // 15
    "0/1大师级骇客",    // 16
    "0/3武器工匠",      // 17
    "0/2大师级核分裂",  // 18
    "0/3额外电源",      // 19
    "0/3书呆子的愤怒",  // 20
    "0/3机器人专家",    // 21
    "0/3便携式电源",    // 22
    "0/3高级用户",      // 23
};
// 31 rows and 61 effect rows. The first "/" of a row follows the leading 0, but a name can hold
// another, as 行动派男/女孩 at index 0 does; E and C have such names too.
inline const char* const kPerkRowsA[] = {
    "0/3行动派男/女孩",   // 0
    "0/3荒野求生",        // 1
    "0/2持枪飞奔者",      // 2
    "0/3移动标靶",        // 3
    "0/3双枪侠",          // 4
    "0/3通径徒步旅行者",  // 5
    "0/2决死冲锋",        // 6
    "0/3轻装",            // 7
    "0/3游击队员",        // 8
    "0/3马拉松运动员",    // 9
    "0/3忍者",            // 10
    "0/3闪避",            // 11
    "0/3叛离现代",        // 12
    "0/3潜行",            // 13
    "0/3家园守护者",      // 14
    "0/3枪手专家",        // 15
    "0/3游击队专家",      // 16
    "0/3秘密特工",        // 17
    "0/3强制执行",        // 18
    "0/2山羊腿",          // 19
    "0/2弹药",            // 20
    "0/1逃脱大师",        // 21
    "0/3夜魔",            // 22
    "0/3白骑士",          // 23
    "0/3枪手大师",        // 24
    "0/3游击队大师",      // 25
    "0/3腾挪躲闪",        // 26
    "0/3密探",            // 27
    "0/5肾上腺素",        // 28
    "0/3枪斗术",          // 29
    "0/3回避话题",        // 30
};
// 30 rows and 59 effect rows. 顶呱呱 at index 29 is L's last perk, on effect row 58.
inline const char* const kPerkRowsL[] = {
    "0/3制药公司",      // 0
    "0/3搜刮者",        // 1
    "0/3走运",          // 2
    "0/3罐头能行！",    // 3
    "0/3盐巴保鲜",      // 4
    "0/3垃圾盾",        // 5
    "0/3神秘的肉",      // 6
    "0/3幸运签",        // 7
    "0/3瓶盖收集者",    // 8
    "0/1土拨鼠",        // 9
    "0/1博物馆长",      // 10
    "0/3精神病患者",    // 11
    "0/1保姆",          // 12
    "0/3时来运转",      // 13
    "0/3神秘的陌生人",  // 14
    "0/1笑到最后",      // 15
    "0/1幸运四叶草",    // 16
    "0/2刻板基因",      // 17
    "0/3一支枪军",      // 18
    "0/3变态杀人狂",    // 19
    "0/2风暴追逐者",    // 20
    "0/3酷刑",          // 21
    "0/3跳弹",          // 22
    "0/3快速装弹",      // 23
    "0/3血肉横飞",      // 24
    "0/3精打细算",      // 25
    "0/3阶级狂热者",    // 26
    "0/3暴击强化",      // 27
    "0/3神秘的救世主",  // 28
    "0/3顶呱呱",        // 29
};

// Indexed 0 for S to 6 for L, the same order as kLetters in the effect window test, so attribute n
// is kPerkRows[n − 1]. Each span takes its length from its array: 31, 29, 31, 28, 24, 31 and 30
// rows, 204 in all. Every row starts "0/" followed by a number from 1 to 5.
inline const std::span<const char* const> kPerkRows[] = {
    kPerkRowsS, kPerkRowsP, kPerkRowsE, kPerkRowsC, kPerkRowsI, kPerkRowsA, kPerkRowsL};

}  // namespace layout_tables
