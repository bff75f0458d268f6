#pragma once

#include <array>
#include <string_view>

#include "catalog/fields.h"

namespace catalog {

inline constexpr int kMinAttributeValue = 1;
inline constexpr int kMaxAttributeValue = 15;
inline constexpr int kStartingAttributePoints = 49;
inline constexpr int kStartFreePerkPoints = 1;

// Carry weight, hit points and action points of a new build.
inline constexpr std::array<int, kStatCount> kStartDerivedValues = {155, 250, 105};

// One attribute row of the attribute panel and the head of its perk column.
struct AttributeInfo {
    char letter;               // names the bonus labels: Labels1, Labelp2, ...
    std::string_view caption;  // row caption and perk column head
    int panelTop;              // twips, top of its row in the attribute panel
    int captionMember;         // index of the panel caption in its two-member label array
    int columnHeadMember;      // index of the perk column head in the same array
    int columnHeadLeft;        // twips, on the perks page
    int columnHeadTop;
    int slantedLineMember;  // member of the perks page's line array
    // The derived value that moves with the attribute, and by how much per point.
    bool movesDerived;
    Stat derived;
    int derivedPerPoint;
};

inline constexpr std::array<AttributeInfo, kAttributeCount> kAttributes = {{
    {'s', "S 力量", 1080, 0, 2, 720, 480, 0, true, Stat::CarryWeight, 5},
    {'p', "P 感知", 1560, 7, 0, 2400, 360, 5, false, Stat::CarryWeight, 0},
    {'e', "E 耐力", 2040, 6, 0, 3960, 360, 4, true, Stat::HitPoints, 5},
    {'c', "C 魅力", 2520, 5, 0, 5520, 360, 3, false, Stat::CarryWeight, 0},
    {'i', "I 智力", 3000, 4, 0, 7080, 360, 2, false, Stat::CarryWeight, 0},
    {'a', "A 敏捷", 3480, 3, 0, 8640, 360, 1, true, Stat::ActionPoints, 10},
    {'l', "L 幸运", 3960, 2, 0, 10080, 360, 6, false, Stat::CarryWeight, 0},
}};

// One derived-value line of the attribute panel, under the attribute rows.
struct StatInfo {
    std::string_view captionName;  // the caption label's control name
    std::string_view caption;
    int captionWidth;  // twips
    int top;
    int valueWidth;
};

inline constexpr std::array<StatInfo, kStatCount> kStats = {{
    {"Label6", "人物负重：", 975, 4920, 615},
    {"Label7", "生命值HP：", 1095, 5280, 495},
    {"Label9", "行动点AP：", 1095, 5640, 735},
}};

}  // namespace catalog
