#pragma once

// The rules of a build, written out by the tests themselves: what attribute points, perk ranks
// and mutations cost, refuse and move on the attribute panel, and the mutations' captions.
// The tests hold the program to these; nothing here asks the program what a number should
// be. Only the shape of the perk lists (how many perks, their maximum ranks) comes from the
// game data, whose own tests pin it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalog/perks.h"
#include "panel_fields.h"

namespace rules {

using panel::A;
using panel::attributeBonus;
using panel::C;
using panel::derivedBonus;
using panel::derivedValue;
using panel::E;
using panel::I;
using panel::kActionPoints;
using panel::kAttributeCount;
using panel::kCarryWeight;
using panel::kDay;
using panel::kFieldCount;
using panel::kGrouped;
using panel::kHitPoints;
using panel::kNight;
using panel::kPermanent;
using panel::L;
using panel::P;
using panel::S;

inline constexpr int kMinValue = 1, kMaxValue = 15, kStartPool = 49;
// The seven values and the pool always add up to this.
inline constexpr int kValuesAndPool = 56;
inline constexpr std::array<int, panel::kStatCount> kStartDerivedValues = {155, 250, 105};
inline constexpr int kMutationCount = 19;

// One field moved by an amount.
struct Move {
    int field;
    int amount;
};

// What one attribute point moves.
inline std::vector<Move> pointMoves(int attribute) {
    switch (attribute) {
    case S:
        return {{derivedValue(kCarryWeight), 5}};
    case E:
        return {{derivedValue(kHitPoints), 5}};
    case A:
        return {{derivedValue(kActionPoints), 10}};
    }
    return {};
}

// A perk whose ranks cost more than a point each or move numbers of the panel.
struct SpecialPerk {
    int attribute;
    int perk;
    std::vector<int> costs;     // of rank 1, 2, ... up to its maximum rank
    std::vector<Move> perRank;  // what every rank moves, in order
};

inline const std::vector<SpecialPerk> kSpecialPerks = {
    {S, 16, {1, 1, 1, 1}, {{derivedValue(kCarryWeight), 10}}},
    {P,
     15,
     {1, 1, 1},
     {{attributeBonus(S, kNight), 1},
      {attributeBonus(P, kNight), 1},
      {derivedBonus(kCarryWeight, kNight), 5}}},
    {P, 17, {2}, {}},
    {P, 28, {2}, {}},
    {E,
     15,
     {1, 1, 1},
     {{attributeBonus(S, kDay), 1},
      {attributeBonus(E, kDay), 1},
      {derivedBonus(kCarryWeight, kDay), 5},
      {derivedBonus(kHitPoints, kDay), 5}}},
    {E, 20, {1, 1}, {{derivedBonus(kHitPoints, kNight), 20}}},
    {E, 25, {3}, {}},
    {E, 30, {2, 1, 1}, {{derivedValue(kHitPoints), 15}}},
    {C, 2, {2, 1, 1}, {}},
    {C, 7, {1, 1}, {{attributeBonus(C, kGrouped), 3}}},
    {C, 8, {2}, {}},
    {C, 13, {2, 3}, {}},
};

inline const SpecialPerk* findSpecial(int attribute, int perk) {
    for (const SpecialPerk& special : kSpecialPerks) {
        if (special.attribute == attribute && special.perk == perk) return &special;
    }
    return nullptr;
}

// Points that rank `rank` (from 1) of a perk costs; every other perk costs 1 a rank.
inline int rankCost(int attribute, int perk, int rank) {
    const SpecialPerk* special = findSpecial(attribute, perk);
    return special ? special->costs[rank - 1] : 1;
}

// What switching a mutation box on moves; switching it off moves the same back.
struct MutationRule {
    int box;  // 1 to 19, as the mutations page numbers them
    std::vector<Move> moves;
};

inline const std::vector<MutationRule> kMutationRules = {
    {1, {{derivedValue(kHitPoints), -50}}},
    {2,
     {{attributeBonus(A, kPermanent), 4},
      {attributeBonus(S, kPermanent), -4},
      {derivedValue(kCarryWeight), -20},
      {derivedValue(kActionPoints), 40}}},
    {5,
     {{attributeBonus(P, kPermanent), 4},
      {attributeBonus(S, kPermanent), -4},
      {derivedValue(kCarryWeight), -20}}},
    {6,
     {{attributeBonus(I, kPermanent), 6},
      {attributeBonus(S, kPermanent), -3},
      {attributeBonus(E, kPermanent), -3},
      {derivedValue(kCarryWeight), -15},
      {derivedValue(kHitPoints), -15}}},
    {12,
     {{attributeBonus(S, kGrouped), 2},
      {attributeBonus(P, kGrouped), 2},
      {attributeBonus(E, kGrouped), 2},
      {attributeBonus(C, kGrouped), 2},
      {attributeBonus(I, kGrouped), 2},
      {attributeBonus(A, kGrouped), 2},
      {attributeBonus(L, kGrouped), 2},
      {derivedBonus(kCarryWeight, kGrouped), 10},
      {derivedBonus(kHitPoints, kGrouped), 10},
      {derivedBonus(kActionPoints, kGrouped), 20}}},
    {13, {{attributeBonus(I, kPermanent), -4}, {derivedValue(kCarryWeight), 20}}},
    {15, {{derivedValue(kActionPoints), -25}}},
    {17, {{attributeBonus(A, kPermanent), -4}, {derivedValue(kActionPoints), -40}}},
};

inline const MutationRule* findMutationRule(int box) {
    for (const MutationRule& rule : kMutationRules) {
        if (rule.box == box) return &rule;
    }
    return nullptr;
}

// The mutation boxes' captions, character for character, box 1 first.
inline const std::array<std::string, kMutationCount> kMutationCaptions = {
    "肾上腺素：-50HP，武器造成更多伤害",
    "鸟类骨骼：+4敏捷（A），-4力量（S），减少坠落伤害",
    "食肉动物：食用肉类获得双倍收益且不会生病，但不能食用蔬菜",
    "变色龙：  在战斗中静止时隐身（未装备动力装甲）",
    "鹰眼：    +25%暴击伤害，+4感知（P），-4力量（S）",
    "Egghead（鸡蛋头？）：+6智力（I），-3力量（S），-3耐力（E）",
    "电力充能：受到近战攻击时有几率瘫痪敌人",
    "神之使者：队友所受伤害-25%，自己所受伤害+25",
    "接地导体：能量抗性+100，能量伤害-20%",
    "治愈因子：生命值恢复速度+300%，化学品效果-55%",
    "食草动物：食用蔬菜获得双倍收益且不会生病，但不能食用肉类",
    "从众心理：组队时所有属性点+2，不组队时所有属性点-2",
    "有袋类动物：+20负重且跳跃高度增加，-4智力（I）",
    "瘟疫行者：自身疾病会在周围形成毒气",
    "鳞状皮肤：+50伤害和能量抗性，-25AP",
    "魔鬼速度：增加武器装填速度，移动速度+20%，但你会饿/渴得更快（+50%）",
    "爪子：    徒手伤害+25%并能造成流血效果，-4敏捷（A）",
    "扭曲肌肉：-50%武器精准度，+25双手和单手武器伤害，增加致残几率",
    "放射性同位素：使用双手武器攻击时有机会给敌人造成辐射伤害",
};

// The panel's numbers, by field.
using Fields = std::array<int, kFieldCount>;

// The numbers for these attribute values, perk ranks (`rankOf(attribute, perk)`) and
// mutations (`on[box - 1]`), worked out from the start values.
template <typename RankOf>
Fields fieldValues(const std::array<int, kAttributeCount>& values, RankOf rankOf,
                   const std::array<bool, kMutationCount>& on) {
    Fields numbers{};
    for (int stat = 0; stat < panel::kStatCount; ++stat) {
        numbers[derivedValue(stat)] = kStartDerivedValues[stat];
    }
    const auto add = [&numbers](const std::vector<Move>& moves, int times) {
        for (const Move& move : moves) numbers[move.field] += times * move.amount;
    };
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
        add(pointMoves(attribute), values[attribute] - kMinValue);
    }
    for (const SpecialPerk& special : kSpecialPerks) {
        add(special.perRank, rankOf(special.attribute, special.perk));
    }
    for (const MutationRule& rule : kMutationRules) {
        if (on[rule.box - 1]) add(rule.moves, 1);
    }
    return numbers;
}

// A field's number as its label shows it: bonuses signed ("+0", "-4"), values plainly.
inline std::string shownText(int field, int number) {
    const std::string digits = std::to_string(number);
    return panel::isBonus(field) && number >= 0 ? "+" + digits : digits;
}

inline int perkCount(int attribute) {
    return static_cast<int>(catalog::kPerkLists[attribute].size());
}
inline int maxRank(int attribute, int perk) {
    return catalog::kPerkLists[attribute][perk].maxRank;
}

// A build as a user expects it after the steps so far, kept by the rules alone. Each step
// returns whether the rules allow it; a refused step changes nothing.
struct Build {
    std::array<int, kAttributeCount> values;
    int pool;
    std::array<std::vector<int>, kAttributeCount> ranks;  // by perk position
    std::array<bool, kMutationCount> mutations;           // by box - 1
    std::array<std::optional<int>, kAttributeCount> selected;

    Build() { reset(); }

    void reset() {
        values.fill(kMinValue);
        pool = kStartPool;
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
            ranks[attribute].assign(perkCount(attribute), 0);
        }
        mutations.fill(false);
        selected.fill(std::nullopt);
    }

    int spent(int attribute) const {
        int points = 0;
        for (int perk = 0; perk < perkCount(attribute); ++perk) {
            for (int rank = 1; rank <= ranks[attribute][perk]; ++rank) {
                points += rankCost(attribute, perk, rank);
            }
        }
        return points;
    }
    int freePoints(int attribute) const { return values[attribute] - spent(attribute); }
    int selectedRank(int attribute) const {
        return selected[attribute] ? ranks[attribute][*selected[attribute]] : 0;
    }

    bool stepUp(int attribute) {
        if (values[attribute] == kMaxValue || pool == 0) return false;
        ++values[attribute];
        --pool;
        return true;
    }
    bool stepDown(int attribute) {
        if (values[attribute] == kMinValue || freePoints(attribute) == 0) return false;
        --values[attribute];
        ++pool;
        return true;
    }
    bool rankUp(int attribute) {
        if (!selected[attribute]) return false;
        const int perk = *selected[attribute];
        int& rank = ranks[attribute][perk];
        if (rank == maxRank(attribute, perk) ||
            freePoints(attribute) < rankCost(attribute, perk, rank + 1)) {
            return false;
        }
        ++rank;
        return true;
    }
    bool rankDown(int attribute) {
        if (selectedRank(attribute) == 0) return false;
        --ranks[attribute][*selected[attribute]];
        return true;
    }

    Fields fields() const {
        return fieldValues(
            values, [this](int attribute, int perk) { return ranks[attribute][perk]; }, mutations);
    }
};

}  // namespace rules
