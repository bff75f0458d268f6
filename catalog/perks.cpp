#include "catalog/perks.h"

namespace catalog {
namespace {

constexpr int S = 0, P = 1, E = 2, C = 3;

struct RankCost {
    int attribute;
    int perk;
    int rank;
    int cost;
};

// Ranks that cost more than one point.
constexpr RankCost kPerkRankCosts[] = {
    {P, 17, 1, 2},  // 觉察力
    {P, 28, 1, 2},  // 夜行动物
    {E, 25, 1, 3},  // 品酒家
    {E, 30, 1, 2},  // 赋命者
    {C, 2, 1, 2},   // 独行侠
    {C, 8, 1, 2},   // 军医
    {C, 13, 1, 2},  // 派对男/女孩
    {C, 13, 2, 3},
};

constexpr FieldChange kS16Changes[] = {
    {derivedValue(Stat::CarryWeight), 10},
};
constexpr FieldChange kP15Changes[] = {
    {attributeBonus(S, Column::Night), 1},
    {attributeBonus(P, Column::Night), 1},
    {derivedBonus(Stat::CarryWeight, Column::Night), 5},
};
constexpr FieldChange kE15Changes[] = {
    {attributeBonus(S, Column::Day), 1},
    {attributeBonus(E, Column::Day), 1},
    {derivedBonus(Stat::CarryWeight, Column::Day), 5},
    {derivedBonus(Stat::HitPoints, Column::Day), 5},
};
constexpr FieldChange kE20Changes[] = {
    {derivedBonus(Stat::HitPoints, Column::Night), 20},
};
constexpr FieldChange kE30Changes[] = {
    {derivedValue(Stat::HitPoints), 15},
};
constexpr FieldChange kC7Changes[] = {
    {attributeBonus(C, Column::Grouped), 3},
};

struct SideEffectRow {
    int attribute;
    int perk;
    std::span<const FieldChange> changes;
};

// Perks whose ranks also move a derived value or a bonus.
constexpr SideEffectRow kPerkSideEffects[] = {
    {S, 16, kS16Changes},  // 强背
    {P, 15, kP15Changes},  // 夜猫子
    {E, 15, kE15Changes},  // 太阳能充电
    {E, 20, kE20Changes},  // 夜间坚韧
    {E, 30, kE30Changes},  // 赋命者
    {C, 7, kC7Changes},    // 充满魅力
};

}  // namespace

std::string perkItemText(const PerkEntry& perk, int rank) {
    std::string text;
    text += static_cast<char>('0' + rank);
    text += '/';
    text += static_cast<char>('0' + perk.maxRank);
    text += perk.name;
    return text;
}

int perkRankCost(int attribute, int perk, int rank) {
    for (const RankCost& row : kPerkRankCosts) {
        if (row.attribute == attribute && row.perk == perk && row.rank == rank) return row.cost;
    }
    return 1;
}

std::span<const FieldChange> perkSideEffects(int attribute, int perk) {
    for (const SideEffectRow& row : kPerkSideEffects) {
        if (row.attribute == attribute && row.perk == perk) return row.changes;
    }
    return {};
}

}  // namespace catalog
