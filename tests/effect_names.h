#pragma once

// The name each perk's effect line starts with: its perk list name, except for the perks
// whose effect line words it otherwise.

#include <string_view>

#include "catalog/perks.h"

namespace effect_names {

struct Rename {
    int attribute;
    int perk;
    std::string_view listName;
    std::string_view effectName;
};

inline constexpr Rename kRenames[] = {
    {0, 12, "拦截", "阻攻手"},
    {0, 28, "大师级霰弹枪", "大师级霰弹枪手"},
    {0, 30, "大师级重枪手", "大师重枪手"},
    {1, 16, "专家级突击队", "专家级突击队员"},
    {1, 27, "大师级突击队", "大师级突击队员"},
    {2, 12, "克服饥饿", "克服口腹之欲"},
    {2, 16, "嗜药狂人", "嗜药恶魔"},
    {3, 11, "团队军医", "团队医护兵"},
    {4, 5, "爆破专家", "破坏专家"},
    {4, 8, "护甲商", "装甲商"},
    {5, 14, "家园守护者", "保卫家园"},
    {5, 15, "枪手专家", "专家级枪手"},
    {5, 16, "游击队专家", "专家级游击队"},
    {5, 24, "枪手大师", "大师级枪手"},
    {5, 25, "游击队大师", "大师级游击队员"},
    {6, 27, "暴击强化", "强化暴击"},
};

inline std::string_view effectNameOf(int attribute, int perk) {
    for (const Rename& rename : kRenames) {
        if (rename.attribute == attribute && rename.perk == perk) return rename.effectName;
    }
    return catalog::perkAt(attribute, perk).name;
}

// The start of the perk's effect line: its name and the full-width colon.
inline std::string effectLineHead(int attribute, int perk) {
    return std::string(effectNameOf(attribute, perk)) + "\uFF1A";
}

}  // namespace effect_names
