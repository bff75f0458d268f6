/*
 * Fills the mutation table: each entry pairs a caption with the panel changes that switching it on
 * makes, as a span over one of the constant arrays here. Attribute changes go to the Permanent
 * bonus column, except in one array that adds 2 to every attribute's Grouped column and raises the
 * three derived bonuses of that column; the other derived changes go to the derived values
 * themselves. Entries with an empty span change no field.
 */
#include "catalog/mutations.h"

namespace catalog {
namespace {

// Attribute indexes in the order of kAttributes (S, P, E, C, I, A, L); C and L are not used here,
// so they have no name.
constexpr int S = 0, P = 1, E = 2, I = 4, A = 5;
constexpr Field kCarryWeight = derivedValue(Stat::CarryWeight);
constexpr Field kHitPoints = derivedValue(Stat::HitPoints);
constexpr Field kActionPoints = derivedValue(Stat::ActionPoints);

// Shorthands for an attribute's bonus in one column, so the arrays below read like the captions.
constexpr Field permanent(int attribute) {
    return attributeBonus(attribute, Column::Permanent);
}
constexpr Field grouped(int attribute) {
    return attributeBonus(attribute, Column::Grouped);
}

constexpr FieldChange kAdrenalineChanges[] = {{kHitPoints, -50}};
constexpr FieldChange kBirdBonesChanges[] = {
    {permanent(A), 4}, {permanent(S), -4}, {kCarryWeight, -20}, {kActionPoints, 40}};
constexpr FieldChange kEagleEyesChanges[] = {
    {permanent(P), 4}, {permanent(S), -4}, {kCarryWeight, -20}};
constexpr FieldChange kEggheadChanges[] = {{permanent(I), 6},
                                           {permanent(S), -3},
                                           {permanent(E), -3},
                                           {kCarryWeight, -15},
                                           {kHitPoints, -15}};
// Indexes 0 to 6 cover every attribute in turn. The derived bonuses go into the Grouped column as
// well, not into the derived values.
constexpr FieldChange kHerdMentalityChanges[] = {
    {grouped(0), 2},
    {grouped(1), 2},
    {grouped(2), 2},
    {grouped(3), 2},
    {grouped(4), 2},
    {grouped(5), 2},
    {grouped(6), 2},
    {derivedBonus(Stat::CarryWeight, Column::Grouped), 10},
    {derivedBonus(Stat::HitPoints, Column::Grouped), 10},
    {derivedBonus(Stat::ActionPoints, Column::Grouped), 20},
};
constexpr FieldChange kMarsupialChanges[] = {{permanent(I), -4}, {kCarryWeight, 20}};
constexpr FieldChange kScalySkinChanges[] = {{kActionPoints, -25}};
constexpr FieldChange kClawsChanges[] = {{permanent(A), -4}, {kActionPoints, -40}};

}  // namespace

// The array's size is kMutationCount, so a caption can only be added if that count is raised too.
const std::array<Mutation, kMutationCount> kMutations = {{
    {"肾上腺素：-50HP，武器造成更多伤害", kAdrenalineChanges},
    {"鸟类骨骼：+4敏捷（A），-4力量（S），减少坠落伤害", kBirdBonesChanges},
    {"食肉动物：食用肉类获得双倍收益且不会生病，但不能食用蔬菜", {}},
    {"变色龙：  在战斗中静止时隐身（未装备动力装甲）", {}},
    {"鹰眼：    +25%暴击伤害，+4感知（P），-4力量（S）", kEagleEyesChanges},
    {"Egghead（鸡蛋头？）：+6智力（I），-3力量（S），-3耐力（E）", kEggheadChanges},
    {"电力充能：受到近战攻击时有几率瘫痪敌人", {}},
    {"神之使者：队友所受伤害-25%，自己所受伤害+25", {}},
    {"接地导体：能量抗性+100，能量伤害-20%", {}},
    {"治愈因子：生命值恢复速度+300%，化学品效果-55%", {}},
    {"食草动物：食用蔬菜获得双倍收益且不会生病，但不能食用肉类", {}},
    {"从众心理：组队时所有属性点+2，不组队时所有属性点-2", kHerdMentalityChanges},
    {"有袋类动物：+20负重且跳跃高度增加，-4智力（I）", kMarsupialChanges},
    {"瘟疫行者：自身疾病会在周围形成毒气", {}},
    {"鳞状皮肤：+50伤害和能量抗性，-25AP", kScalySkinChanges},
    {"魔鬼速度：增加武器装填速度，移动速度+20%，但你会饿/渴得更快（+50%）", {}},
    {"爪子：    徒手伤害+25%并能造成流血效果，-4敏捷（A）", kClawsChanges},
    {"扭曲肌肉：-50%武器精准度，+25双手和单手武器伤害，增加致残几率", {}},
    {"放射性同位素：使用双手武器攻击时有机会给敌人造成辐射伤害", {}},
}};

}  // namespace catalog
