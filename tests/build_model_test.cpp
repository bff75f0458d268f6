// The rules of a build: attribute steps, perk ranks, mutations and the texts they show.
#include "planner/build_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalog/fields.h"
#include "catalog/mutations.h"
#include "catalog/perks.h"
#include "effect_names.h"

namespace {

using catalog::Column;
using catalog::Field;
using catalog::Stat;
using planner::BuildModel;

constexpr int S = 0, P = 1, E = 2, C = 3, I = 4, A = 5, L = 6;
constexpr int kAttributes = catalog::kAttributeCount;
constexpr const char* kLetters[kAttributes] = {"S", "P", "E", "C", "I", "A", "L"};
constexpr const char* kMaxRankReached = "已到达最高等级";

const Field kCarry = catalog::derivedValue(Stat::CarryWeight);
const Field kHitPoints = catalog::derivedValue(Stat::HitPoints);
const Field kActionPoints = catalog::derivedValue(Stat::ActionPoints);

Field bonus(int attribute, Column column) {
    return catalog::attributeBonus(attribute, column);
}

// A field by the name of the label that shows it: "Labels3", "Labelfz", "Labelhp2".
std::string name(Field field) {
    constexpr const char* kStatNames[] = {"fz", "hp", "ap"};
    const std::string column = std::to_string(static_cast<int>(field.column) + 1);
    if (field.kind == Field::Kind::AttributeBonus) {
        return std::string("Label") + "special"[field.index] + column;
    }
    const std::string stat = std::string("Label") + kStatNames[field.index];
    return field.kind == Field::Kind::DerivedValue ? stat : stat + column;
}

int perkCount(int attribute) {
    return static_cast<int>(catalog::kPerkLists[attribute].size());
}
int maxRank(int attribute, int perk) {
    return catalog::kPerkLists[attribute][perk].maxRank;
}

// Mutation boxes are numbered from 1 on the mutations page.
int box(int number) {
    return number - 1;
}

// ---- The rules, written out independently of the model ----------------------------------

struct Change {
    Field field;
    int amount;
};

struct SpecialPerk {
    int attribute;
    int perk;
    std::vector<int> costs;       // of rank 1, 2, ...
    std::vector<Change> perRank;  // what every rank moves
};

const std::vector<SpecialPerk> kSpecialPerks = {
    {S, 16, {1, 1, 1, 1}, {{kCarry, 10}}},
    {P,
     15,
     {1, 1, 1},
     {{bonus(S, Column::Night), 1},
      {bonus(P, Column::Night), 1},
      {catalog::derivedBonus(Stat::CarryWeight, Column::Night), 5}}},
    {P, 17, {2}, {}},
    {P, 28, {2}, {}},
    {E,
     15,
     {1, 1, 1},
     {{bonus(S, Column::Day), 1},
      {bonus(E, Column::Day), 1},
      {catalog::derivedBonus(Stat::CarryWeight, Column::Day), 5},
      {catalog::derivedBonus(Stat::HitPoints, Column::Day), 5}}},
    {E, 20, {1, 1}, {{catalog::derivedBonus(Stat::HitPoints, Column::Night), 20}}},
    {E, 25, {3}, {}},
    {E, 30, {2, 1, 1}, {{kHitPoints, 15}}},
    {C, 2, {2, 1, 1}, {}},
    {C, 7, {1, 1}, {{bonus(C, Column::Grouped), 3}}},
    {C, 8, {2}, {}},
    {C, 13, {2, 3}, {}},
};

const SpecialPerk* findSpecial(int attribute, int perk) {
    for (const SpecialPerk& special : kSpecialPerks) {
        if (special.attribute == attribute && special.perk == perk) return &special;
    }
    return nullptr;
}

int expectedCost(int attribute, int perk, int rank) {
    const SpecialPerk* special = findSpecial(attribute, perk);
    return special ? special->costs[rank - 1] : 1;
}

struct MutationRule {
    int box;
    std::vector<Change> changes;
};

const std::vector<MutationRule> kMutationRules = {
    {1, {{kHitPoints, -50}}},
    {2,
     {{bonus(A, Column::Permanent), 4},
      {bonus(S, Column::Permanent), -4},
      {kCarry, -20},
      {kActionPoints, 40}}},
    {5, {{bonus(P, Column::Permanent), 4}, {bonus(S, Column::Permanent), -4}, {kCarry, -20}}},
    {6,
     {{bonus(I, Column::Permanent), 6},
      {bonus(S, Column::Permanent), -3},
      {bonus(E, Column::Permanent), -3},
      {kCarry, -15},
      {kHitPoints, -15}}},
    {12,
     {{bonus(S, Column::Grouped), 2},
      {bonus(P, Column::Grouped), 2},
      {bonus(E, Column::Grouped), 2},
      {bonus(C, Column::Grouped), 2},
      {bonus(I, Column::Grouped), 2},
      {bonus(A, Column::Grouped), 2},
      {bonus(L, Column::Grouped), 2},
      {catalog::derivedBonus(Stat::CarryWeight, Column::Grouped), 10},
      {catalog::derivedBonus(Stat::HitPoints, Column::Grouped), 10},
      {catalog::derivedBonus(Stat::ActionPoints, Column::Grouped), 20}}},
    {13, {{bonus(I, Column::Permanent), -4}, {kCarry, 20}}},
    {15, {{kActionPoints, -25}}},
    {17, {{bonus(A, Column::Permanent), -4}, {kActionPoints, -40}}},
};

// Every number of the attribute panel.
std::vector<Field> allFields() {
    constexpr Column kColumns[] = {Column::Permanent, Column::Day, Column::Night, Column::Grouped};
    std::vector<Field> fields;
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        for (Column column : kColumns) fields.push_back(bonus(attribute, column));
    }
    for (Stat stat : {Stat::CarryWeight, Stat::HitPoints, Stat::ActionPoints}) {
        fields.push_back(catalog::derivedValue(stat));
        for (Column column : kColumns) fields.push_back(catalog::derivedBonus(stat, column));
    }
    return fields;
}

// The numbers the panel should show for the model's attribute values, ranks and mutations.
std::map<std::string, int> expectedFieldValues(const BuildModel& model) {
    std::map<std::string, int> values;
    for (const Field& field : allFields()) values[name(field)] = 0;
    values[name(kCarry)] = 155 + 5 * (model.attributeValue(S) - 1);
    values[name(kHitPoints)] = 250 + 5 * (model.attributeValue(E) - 1);
    values[name(kActionPoints)] = 105 + 10 * (model.attributeValue(A) - 1);
    for (const SpecialPerk& special : kSpecialPerks) {
        const int rank = model.perkRank(special.attribute, special.perk);
        for (const Change& change : special.perRank)
            values[name(change.field)] += rank * change.amount;
    }
    for (const MutationRule& rule : kMutationRules) {
        if (!model.mutationOn(box(rule.box))) continue;
        for (const Change& change : rule.changes) values[name(change.field)] += change.amount;
    }
    return values;
}

// The panel numbers that differ from the rules, as "Labelfz: shows 160, expected 165".
std::vector<std::string> fieldMismatches(const BuildModel& model) {
    const std::map<std::string, int> expected = expectedFieldValues(model);
    std::vector<std::string> mismatches;
    for (const Field& field : allFields()) {
        const int value = expected.at(name(field));
        const std::string text = field.isBonus() ? (value >= 0 ? "+" : "") + std::to_string(value)
                                                 : std::to_string(value);
        if (model.fieldText(field) != text) {
            mismatches.push_back(name(field) + ": shows " + model.fieldText(field) + ", expected " +
                                 text);
        }
    }
    return mismatches;
}

// ---- Texts ------------------------------------------------------------------------------

// Every text the attribute panel and the perk columns show, by a readable key: "S" for the
// attribute value, "free S", "pool", the label names, "row S16" for perk rows.
using Texts = std::map<std::string, std::string>;

Texts allTexts(const BuildModel& model) {
    Texts texts;
    texts["pool"] = model.remainingPointsText();
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        const std::string letter = kLetters[attribute];
        texts[letter] = model.attributeValueText(attribute);
        texts["free " + letter] = model.freePerkPointsText(attribute);
        for (int perk = 0; perk < perkCount(attribute); ++perk) {
            texts["row " + letter + std::to_string(perk)] = model.perkRowText(attribute, perk);
        }
    }
    for (const Field& field : allFields()) texts[name(field)] = model.fieldText(field);
    return texts;
}

// The texts of `after` that differ from `before`.
Texts changedTexts(const Texts& before, const Texts& after) {
    Texts changed;
    for (const auto& [key, text] : after) {
        if (before.at(key) != text) changed[key] = text;
    }
    return changed;
}

const Texts& startTexts() {
    static const Texts texts = allTexts(BuildModel{});
    return texts;
}

void raise(BuildModel& model, int attribute, int steps) {
    for (int step = 0; step < steps; ++step) ASSERT_TRUE(model.stepAttributeUp(attribute));
}

void lower(BuildModel& model, int attribute, int steps) {
    for (int step = 0; step < steps; ++step) ASSERT_TRUE(model.stepAttributeDown(attribute));
}

void buy(BuildModel& model, int attribute, int perk, int ranks = 1) {
    model.selectPerk(attribute, perk);
    for (int rank = 0; rank < ranks; ++rank) ASSERT_TRUE(model.addPerkRank(attribute));
}

// ---- Attribute steps --------------------------------------------------------------------

TEST(AttributeStepTest, StartTexts) {
    const BuildModel model;
    const Texts& texts = startTexts();
    EXPECT_EQ(texts.at("pool"), "49");
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        const std::string letter = kLetters[attribute];
        EXPECT_EQ(texts.at(letter), "1");
        EXPECT_EQ(texts.at("free " + letter), "1");
        for (int perk = 0; perk < perkCount(attribute); ++perk) {
            EXPECT_EQ(model.perkRowText(attribute, perk)[0], '0');
        }
    }
    for (const Field& field : allFields()) {
        if (field.isBonus()) {
            EXPECT_EQ(texts.at(name(field)), "+0") << name(field);
        }
    }
    EXPECT_EQ(texts.at("Labelfz"), "155");
    EXPECT_EQ(texts.at("Labelhp"), "250");
    EXPECT_EQ(texts.at("Labelap"), "105");
    EXPECT_FALSE(model.perkInfoPanel().rankCostShown);
    EXPECT_TRUE(model.summaryLines().empty());
}

TEST(AttributeStepTest, OneStepUpFromStartAndBack) {
    struct Case {
        int attribute;
        Texts derived;  // the derived value that moves with it, if any
    };
    const Case cases[] = {
        {S, {{"Labelfz", "160"}}}, {P, {}}, {E, {{"Labelhp", "255"}}}, {C, {}}, {I, {}},
        {A, {{"Labelap", "115"}}}, {L, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kLetters[c.attribute]);
        BuildModel model;
        EXPECT_TRUE(model.stepAttributeUp(c.attribute));
        Texts expected = c.derived;
        expected[kLetters[c.attribute]] = "2";
        expected[std::string("free ") + kLetters[c.attribute]] = "2";
        expected["pool"] = "48";
        EXPECT_EQ(changedTexts(startTexts(), allTexts(model)), expected);

        EXPECT_TRUE(model.stepAttributeDown(c.attribute));
        EXPECT_EQ(allTexts(model), startTexts());
    }
}

TEST(AttributeStepTest, FourteenStepsReachFifteenThenRefusedAndAllStepsDownRestore) {
    const std::map<int, Texts> derivedAtFifteen = {
        {S, {{"Labelfz", "225"}}}, {E, {{"Labelhp", "320"}}}, {A, {{"Labelap", "245"}}}};
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        SCOPED_TRACE(kLetters[attribute]);
        BuildModel model;
        raise(model, attribute, 14);
        const Texts atFifteen = allTexts(model);
        EXPECT_FALSE(model.stepAttributeUp(attribute));
        EXPECT_EQ(allTexts(model), atFifteen);

        Texts expected =
            derivedAtFifteen.contains(attribute) ? derivedAtFifteen.at(attribute) : Texts{};
        expected[kLetters[attribute]] = "15";
        expected[std::string("free ") + kLetters[attribute]] = "15";
        expected["pool"] = "35";
        EXPECT_EQ(changedTexts(startTexts(), atFifteen), expected);

        lower(model, attribute, 14);
        EXPECT_FALSE(model.stepAttributeDown(attribute));
        EXPECT_EQ(allTexts(model), startTexts());
    }
}

TEST(AttributeStepTest, EmptyPoolRefusesEveryUpButNotDown) {
    BuildModel model;
    raise(model, S, 12);
    raise(model, P, 12);
    raise(model, E, 12);
    raise(model, A, 12);
    raise(model, C, 1);
    ASSERT_EQ(model.remainingPointsText(), "0");

    const Texts exhausted = allTexts(model);
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        EXPECT_FALSE(model.stepAttributeUp(attribute)) << kLetters[attribute];
    }
    EXPECT_EQ(allTexts(model), exhausted);

    EXPECT_TRUE(model.stepAttributeDown(C));
    EXPECT_EQ(changedTexts(exhausted, allTexts(model)),
              (Texts{{"C", "1"}, {"free C", "1"}, {"pool", "1"}}));
    EXPECT_TRUE(model.stepAttributeUp(I));
    EXPECT_EQ(model.remainingPointsText(), "0");
}

TEST(AttributeStepTest, DownRefusedAtOneAndWithoutFreePerkPoints) {
    BuildModel model;
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        EXPECT_FALSE(model.stepAttributeDown(attribute)) << kLetters[attribute];
    }
    EXPECT_EQ(allTexts(model), startTexts());

    raise(model, S, 1);
    buy(model, S, 0, 2);
    const Texts spent = allTexts(model);
    ASSERT_EQ(spent.at("free S"), "0");
    EXPECT_FALSE(model.stepAttributeDown(S));
    EXPECT_EQ(allTexts(model), spent);
    EXPECT_EQ(spent.at("S"), "2");
    EXPECT_EQ(spent.at("Labelfz"), "160");

    // One rank sold gives the point back, and then S may go down.
    EXPECT_TRUE(model.removePerkRank(S));
    EXPECT_TRUE(model.stepAttributeDown(S));
    EXPECT_EQ(model.freePerkPointsText(S), "0");
    EXPECT_EQ(model.remainingPointsText(), "49");
    EXPECT_EQ(model.fieldText(kCarry), "155");
}

TEST(SignedBonusTextTest, PlusBeforeZeroOrMoreMinusOnlyWhenNegative) {
    const std::pair<int, const char*> cases[] = {
        {0, "+0"}, {4, "+4"}, {-4, "-4"}, {10, "+10"}, {-11, "-11"}};
    for (const auto& [bonusValue, text] : cases) {
        EXPECT_EQ(BuildModel::signedBonusText(bonusValue), text);
    }
}

// ---- Perk columns -----------------------------------------------------------------------

TEST(PerkColumnTest, IntelligenceListFromFirstRankToMaximumAndBack) {
    BuildModel model;
    const auto& panel = model.perkInfoPanel();

    model.selectPerk(I, 0);
    EXPECT_TRUE(panel.rankCostShown);
    EXPECT_TRUE(panel.effectText.starts_with("急救箱："));
    EXPECT_EQ(panel.rankText, "0");
    EXPECT_EQ(panel.costText, "1");
    EXPECT_EQ(model.perkRowText(I, 0), "0/3急救箱");

    EXPECT_TRUE(model.addPerkRank(I));
    EXPECT_EQ(model.perkRowText(I, 0), "1/3急救箱");
    EXPECT_EQ(model.freePerkPointsText(I), "0");
    EXPECT_EQ(model.selectedPerkRankText(I), "1");
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, "1");

    const Texts broke = allTexts(model);
    EXPECT_FALSE(model.addPerkRank(I));
    EXPECT_EQ(allTexts(model), broke);

    raise(model, I, 3);
    EXPECT_TRUE(model.addPerkRank(I));
    EXPECT_TRUE(model.addPerkRank(I));
    EXPECT_EQ(model.perkRowText(I, 0), "3/3急救箱");
    EXPECT_EQ(panel.rankText, "3");
    EXPECT_EQ(panel.costText, kMaxRankReached);
    EXPECT_EQ(model.freePerkPointsText(I), "1");
    const Texts atMax = allTexts(model);
    EXPECT_FALSE(model.addPerkRank(I));
    EXPECT_EQ(allTexts(model), atMax);

    model.selectPerk(I, 1);
    EXPECT_EQ(model.perkRowText(I, 1), "0/1骇客");
    EXPECT_TRUE(panel.effectText.starts_with("骇客："));
    EXPECT_EQ(panel.rankText, "0");
    EXPECT_EQ(panel.costText, "1");
    EXPECT_TRUE(model.addPerkRank(I));
    EXPECT_EQ(model.perkRowText(I, 1), "1/1骇客");
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, kMaxRankReached);
    EXPECT_TRUE(model.removePerkRank(I));
    EXPECT_EQ(model.perkRowText(I, 1), "0/1骇客");
    EXPECT_EQ(panel.costText, "1");
    EXPECT_FALSE(model.removePerkRank(I));

    model.selectPerk(I, 0);
    for (int rank = 3; rank > 0; --rank) EXPECT_TRUE(model.removePerkRank(I));
    EXPECT_EQ(model.freePerkPointsText(I), "4");
    lower(model, I, 3);
    EXPECT_EQ(allTexts(model), startTexts());
}

TEST(PerkColumnTest, SelectionShowsTheEffectRowOfThatPerk) {
    BuildModel model;
    model.selectPerk(S, 0);
    EXPECT_EQ(model.perkInfoPanel().effectText,
              "角斗士：现在你的单手近战武器造成伤害+10/15/20%的伤害");
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        for (int perk = 0; perk < perkCount(attribute); ++perk) {
            model.selectPerk(attribute, perk);
            EXPECT_TRUE(model.perkInfoPanel().effectText.starts_with(
                effect_names::effectLineHead(attribute, perk)))
                << kLetters[attribute] << perk;
        }
    }
}

TEST(PerkColumnTest, FreePointsOfTenOrMoreCompareAsNumbers) {
    BuildModel model;
    raise(model, P, 11);
    ASSERT_EQ(model.freePerkPointsText(P), "12");
    model.selectPerk(P, 28);
    EXPECT_EQ(model.perkInfoPanel().costText, "2");
    EXPECT_TRUE(model.addPerkRank(P));
    EXPECT_EQ(model.freePerkPointsText(P), "10");
    model.selectPerk(P, 17);
    EXPECT_TRUE(model.addPerkRank(P));
    EXPECT_EQ(model.freePerkPointsText(P), "8");

    raise(model, E, 9);
    ASSERT_EQ(model.freePerkPointsText(E), "10");
    model.selectPerk(E, 25);
    EXPECT_EQ(model.perkInfoPanel().costText, "3");
    EXPECT_TRUE(model.addPerkRank(E));
    EXPECT_EQ(model.freePerkPointsText(E), "7");

    raise(model, C, 10);
    model.selectPerk(C, 13);
    EXPECT_TRUE(model.addPerkRank(C));
    EXPECT_EQ(model.freePerkPointsText(C), "9");
    EXPECT_TRUE(model.addPerkRank(C));
    EXPECT_EQ(model.freePerkPointsText(C), "6");
    EXPECT_EQ(model.perkRowText(C, 13), "2/2派对男/女孩");
}

TEST(PerkColumnTest, SpecialPerksBuyRefuseAndSellEveryRank) {
    for (const SpecialPerk& special : kSpecialPerks) {
        const int a = special.attribute;
        SCOPED_TRACE(std::string(kLetters[a]) + std::to_string(special.perk));
        BuildModel model;
        const auto& panel = model.perkInfoPanel();

        // Spend the starting point on a neighbour so that every rank starts from 0 free.
        const int neighbour = findSpecial(a, special.perk + 1) || special.perk + 1 == perkCount(a)
                                  ? special.perk - 1
                                  : special.perk + 1;
        ASSERT_EQ(findSpecial(a, neighbour), nullptr);
        buy(model, a, neighbour);

        model.selectPerk(a, special.perk);
        const int top = maxRank(a, special.perk);
        ASSERT_EQ(top, static_cast<int>(special.costs.size()));
        for (int rank = 1; rank <= top; ++rank) {
            const int cost = special.costs[rank - 1];
            raise(model, a, cost - 1);
            const Texts oneShort = allTexts(model);
            EXPECT_FALSE(model.addPerkRank(a)) << "rank " << rank << " with one point too few";
            EXPECT_EQ(allTexts(model), oneShort);
            EXPECT_EQ(panel.rankText, std::to_string(rank - 1));
            EXPECT_EQ(panel.costText, std::to_string(cost));

            raise(model, a, 1);
            EXPECT_TRUE(model.addPerkRank(a)) << "rank " << rank;
            EXPECT_EQ(model.freePerkPointsText(a), "0");
            EXPECT_EQ(model.perkRowText(a, special.perk)[0], '0' + rank);
            EXPECT_EQ(fieldMismatches(model), std::vector<std::string>{}) << "rank " << rank;
            EXPECT_EQ(panel.rankText, std::to_string(rank));
            EXPECT_EQ(panel.costText,
                      rank == top ? kMaxRankReached : std::to_string(special.costs[rank]));
        }

        raise(model, a, 3);
        const Texts atMax = allTexts(model);
        EXPECT_FALSE(model.addPerkRank(a));
        EXPECT_EQ(allTexts(model), atMax);
        EXPECT_EQ(panel.costText, kMaxRankReached);

        int free = 3;
        for (int rank = top; rank > 0; --rank) {
            EXPECT_TRUE(model.removePerkRank(a));
            free += special.costs[rank - 1];
            EXPECT_EQ(model.freePerkPointsText(a), std::to_string(free));
            EXPECT_EQ(fieldMismatches(model), std::vector<std::string>{}) << "rank " << rank;
            EXPECT_EQ(panel.costText, std::to_string(special.costs[rank - 1]));
        }
        const Texts sold = allTexts(model);
        EXPECT_FALSE(model.removePerkRank(a));
        EXPECT_EQ(allTexts(model), sold);
        EXPECT_EQ(model.perkRowText(a, special.perk)[0], '0');
    }
}

// Every other perk, the neighbours of the special ones included, costs 1 a rank and moves
// no number of the panel.
TEST(PerkColumnTest, EveryRankOfEveryPerkCostsAndMovesWhatTheRulesSay) {
    for (int a = 0; a < kAttributes; ++a) {
        BuildModel model;
        raise(model, a, 14);
        for (int perk = 0; perk < perkCount(a); ++perk) {
            SCOPED_TRACE(std::string(kLetters[a]) + std::to_string(perk));
            model.selectPerk(a, perk);
            for (int rank = 1; rank <= maxRank(a, perk); ++rank) {
                const int free = model.freePerkPoints(a);
                ASSERT_TRUE(model.addPerkRank(a)) << "rank " << rank;
                EXPECT_EQ(free - model.freePerkPoints(a), expectedCost(a, perk, rank))
                    << "rank " << rank;
                EXPECT_EQ(fieldMismatches(model), std::vector<std::string>{}) << "rank " << rank;
            }
            for (int rank = maxRank(a, perk); rank > 0; --rank) {
                ASSERT_TRUE(model.removePerkRank(a));
            }
            EXPECT_EQ(model.freePerkPointsText(a), "15");
            EXPECT_EQ(fieldMismatches(model), std::vector<std::string>{});
        }
    }
}

TEST(PerkInfoPanelTest, RankAndCostFollowTheLastRefreshEffectTheLastClick) {
    BuildModel model;
    const auto& panel = model.perkInfoPanel();
    model.selectPerk(C, 13);
    model.selectPerk(P, 15);
    const std::string nightEffect = "夜猫子：在下午6:00到早上6:00之间增加1/2/3力量和1/2/3感知";
    EXPECT_EQ(panel.effectText, nightEffect);

    // "+" in C is refused (rank 1 costs 2) but still shows C's rank and cost.
    EXPECT_FALSE(model.addPerkRank(C));
    EXPECT_EQ(panel.rankText, "0");
    EXPECT_EQ(panel.costText, "2");
    EXPECT_EQ(panel.effectText, nightEffect);

    EXPECT_TRUE(model.addPerkRank(P));
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, "1");

    // "-" on a perk at rank 0 leaves the panel as it was.
    EXPECT_FALSE(model.removePerkRank(C));
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, "1");
    EXPECT_EQ(panel.effectText, nightEffect);

    raise(model, C, 1);
    EXPECT_TRUE(model.addPerkRank(C));
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, "3");
    EXPECT_EQ(panel.effectText, nightEffect);
    EXPECT_EQ(model.selectedPerkRankText(C), "1");
    EXPECT_EQ(model.selectedPerkRankText(P), "1");
}

TEST(PerkInfoPanelTest, MinusAndPlusWithoutSelectionDoNothing) {
    BuildModel model;
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        EXPECT_FALSE(model.addPerkRank(attribute));
        EXPECT_FALSE(model.removePerkRank(attribute));
    }
    EXPECT_EQ(allTexts(model), startTexts());
    EXPECT_FALSE(model.perkInfoPanel().rankCostShown);
    EXPECT_EQ(model.perkInfoPanel().rankText, "0");
    EXPECT_EQ(model.perkInfoPanel().costText, "0");
    EXPECT_EQ(model.perkInfoPanel().effectText, "");

    // A selection in another column does not count.
    buy(model, E, 30, 0);
    raise(model, E, 1);
    EXPECT_TRUE(model.addPerkRank(E));
    const planner::PerkInfoPanel shown = model.perkInfoPanel();
    const Texts bought = allTexts(model);
    EXPECT_FALSE(model.addPerkRank(P));
    EXPECT_FALSE(model.removePerkRank(P));
    EXPECT_EQ(allTexts(model), bought);
    EXPECT_EQ(model.perkInfoPanel().rankText, shown.rankText);
    EXPECT_EQ(model.perkInfoPanel().costText, shown.costText);
    EXPECT_EQ(model.perkInfoPanel().effectText, shown.effectText);
}

// ---- Mutations --------------------------------------------------------------------------

TEST(MutationTest, BirdBonesOnAndOff) {
    BuildModel model;
    model.setMutation(box(2), true);
    EXPECT_EQ(
        changedTexts(startTexts(), allTexts(model)),
        (Texts{{"Labela1", "+4"}, {"Labels1", "-4"}, {"Labelfz", "135"}, {"Labelap", "145"}}));
    model.setMutation(box(2), false);
    EXPECT_EQ(allTexts(model), startTexts());
}

TEST(MutationTest, BirdBonesThenClawsCancelOnAgility) {
    BuildModel model;
    model.setMutation(box(2), true);
    model.setMutation(box(17), true);
    EXPECT_EQ(changedTexts(startTexts(), allTexts(model)),
              (Texts{{"Labels1", "-4"}, {"Labelfz", "135"}}));
    model.setMutation(box(2), false);
    EXPECT_EQ(changedTexts(startTexts(), allTexts(model)),
              (Texts{{"Labela1", "-4"}, {"Labelap", "65"}}));
    model.setMutation(box(17), false);
    EXPECT_EQ(allTexts(model), startTexts());
}

TEST(MutationTest, AllChangingMutationsGiveTheSameTextsInAnyOrder) {
    std::vector<int> boxes;
    for (const MutationRule& rule : kMutationRules) boxes.push_back(rule.box);
    BuildModel forward;
    for (int number : boxes) forward.setMutation(box(number), true);
    BuildModel backward;
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) backward.setMutation(box(*it), true);

    const Texts all = allTexts(forward);
    EXPECT_EQ(allTexts(backward), all);
    Texts expected = {{"Labels1", "-11"},  {"Labelp1", "+4"},   {"Labele1", "-3"},
                      {"Labeli1", "+2"},   {"Labelfz4", "+10"}, {"Labelhp4", "+10"},
                      {"Labelap4", "+20"}, {"Labelfz", "120"},  {"Labelhp", "185"},
                      {"Labelap", "80"}};
    for (const char* letter : {"s", "p", "e", "c", "i", "a", "l"}) {
        expected[std::string("Label") + letter + "4"] = "+2";
    }
    EXPECT_EQ(changedTexts(startTexts(), all), expected);
    EXPECT_EQ(all.at("Labela1"), "+0");

    for (int number : boxes) forward.setMutation(box(number), false);
    EXPECT_EQ(allTexts(forward), startTexts());
}

TEST(MutationTest, GroupedCharismaAddsUpWithCharmingInEitherOrder) {
    BuildModel mutationFirst;
    mutationFirst.setMutation(box(12), true);
    buy(mutationFirst, C, 7);
    BuildModel perkFirst;
    buy(perkFirst, C, 7);
    perkFirst.setMutation(box(12), true);
    EXPECT_EQ(mutationFirst.fieldText(bonus(C, Column::Grouped)), "+5");
    EXPECT_EQ(allTexts(perkFirst), allTexts(mutationFirst));
}

TEST(MutationTest, StrengthStepAndBirdBonesInEitherOrder) {
    BuildModel mutationFirst;
    mutationFirst.setMutation(box(2), true);
    raise(mutationFirst, S, 1);
    BuildModel stepFirst;
    raise(stepFirst, S, 1);
    stepFirst.setMutation(box(2), true);
    EXPECT_EQ(mutationFirst.fieldText(kCarry), "140");
    EXPECT_EQ(allTexts(stepFirst), allTexts(mutationFirst));
}

TEST(MutationTest, DescriptiveMutationsChangeNoNumber) {
    for (int number = 1; number <= catalog::kMutationCount; ++number) {
        const bool changes =
            std::any_of(kMutationRules.begin(), kMutationRules.end(),
                        [number](const MutationRule& r) { return r.box == number; });
        if (changes) continue;
        BuildModel model;
        model.setMutation(box(number), true);
        EXPECT_TRUE(model.mutationOn(box(number)));
        EXPECT_EQ(allTexts(model), startTexts()) << "box " << number;
    }
}

// ---- Summary ----------------------------------------------------------------------------

TEST(SummaryLinesTest, PerksInListOrderThenMutationsInBoxOrder) {
    const std::string gladiator = "角斗士：现在你的单手近战武器造成伤害+10/15/20%的伤害";
    {
        BuildModel model;
        buy(model, S, 0);
        EXPECT_EQ(model.summaryLines(), (std::vector<std::string>{"1/3" + gladiator, ""}));
        raise(model, S, 1);
        EXPECT_TRUE(model.addPerkRank(S));
        EXPECT_EQ(model.summaryLines(), (std::vector<std::string>{"2/3" + gladiator, ""}));
        EXPECT_TRUE(model.removePerkRank(S));
        EXPECT_TRUE(model.removePerkRank(S));
        EXPECT_TRUE(model.summaryLines().empty());
    }
    {
        BuildModel model;
        buy(model, S, 12);
        ASSERT_EQ(model.summaryLines().size(), 2u);
        EXPECT_TRUE(model.summaryLines()[0].starts_with("1/3阻攻手："));
    }
    {
        // Taken in the other order than shown: L perk, S perk, then the mutation.
        BuildModel model;
        buy(model, L, 0);
        buy(model, S, 0);
        model.setMutation(box(5), true);
        EXPECT_EQ(model.summaryLines(),
                  (std::vector<std::string>{
                      "1/3" + gladiator, "", "1/3" + std::string(catalog::perkAt(L, 0).effectLine),
                      "", "鹰眼：    +25%暴击伤害，+4感知（P），-4力量（S）", ""}));
    }
    {
        BuildModel model;
        model.setMutation(box(17), true);
        model.setMutation(box(1), true);
        EXPECT_EQ(
            model.summaryLines(),
            (std::vector<std::string>{std::string(catalog::kMutations[box(1)].caption), "",
                                      std::string(catalog::kMutations[box(17)].caption), ""}));
        model.setMutation(box(17), false);
        model.setMutation(box(1), false);
        EXPECT_TRUE(model.summaryLines().empty());
    }
}

// ---- Random walk ------------------------------------------------------------------------

TEST(RandomWalkTest, EveryStepKeepsTheBuildConsistentAndUndoingRestoresTheStart) {
    constexpr unsigned kSeed = 20240611;
    std::cout << "[   seed   ] " << kSeed << '\n';
    RecordProperty("seed", static_cast<int>(kSeed));
    std::mt19937 random(kSeed);
    const auto pick = [&random](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };

    BuildModel model;
    for (int step = 0; step < 5000; ++step) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", step " + std::to_string(step));
        // S, P and E come up more often, so that values reach 15 and the pool runs dry.
        const int a = pick(2) == 0 ? pick(3) : pick(kAttributes);
        const planner::PerkInfoPanel panelBefore = model.perkInfoPanel();
        const int choice = pick(12);
        bool refreshed = false;  // whether the panel shows this column's selected perk now
        if (choice < 2) {
            const bool allowed =
                model.attributeValue(a) < 15 && model.remainingAttributePoints() > 0;
            EXPECT_EQ(model.stepAttributeUp(a), allowed) << "up " << kLetters[a];
        } else if (choice < 4) {
            const bool allowed = model.attributeValue(a) > 1 && model.freePerkPoints(a) > 0;
            EXPECT_EQ(model.stepAttributeDown(a), allowed) << "down " << kLetters[a];
        } else if (choice < 6) {
            const int perk = pick(perkCount(a));
            model.selectPerk(a, perk);
            EXPECT_TRUE(model.perkInfoPanel().effectText.starts_with(
                effect_names::effectLineHead(a, perk)));
            refreshed = true;
        } else if (choice < 8) {
            const auto selected = model.selectedPerk(a);
            bool allowed = false;
            if (selected) {
                const int rank = model.perkRank(a, *selected);
                allowed = rank < maxRank(a, *selected) &&
                          model.freePerkPoints(a) >= expectedCost(a, *selected, rank + 1);
            }
            EXPECT_EQ(model.addPerkRank(a), allowed) << "+ " << kLetters[a];
            refreshed = selected.has_value();
        } else if (choice < 10) {
            const auto selected = model.selectedPerk(a);
            const bool allowed = selected && model.perkRank(a, *selected) > 0;
            EXPECT_EQ(model.removePerkRank(a), allowed) << "- " << kLetters[a];
            refreshed = allowed;
        } else {
            const int number = 1 + pick(catalog::kMutationCount);
            model.setMutation(box(number), !model.mutationOn(box(number)));
        }

        const planner::PerkInfoPanel& panel = model.perkInfoPanel();
        if (refreshed) {
            const int perk = *model.selectedPerk(a);
            const int rank = model.perkRank(a, perk);
            EXPECT_TRUE(panel.rankCostShown);
            EXPECT_EQ(panel.rankText, std::to_string(rank));
            EXPECT_EQ(panel.costText, rank == maxRank(a, perk)
                                          ? kMaxRankReached
                                          : std::to_string(expectedCost(a, perk, rank + 1)));
        } else {
            EXPECT_EQ(panel.rankCostShown, panelBefore.rankCostShown);
            EXPECT_EQ(panel.rankText, panelBefore.rankText);
            EXPECT_EQ(panel.costText, panelBefore.costText);
            EXPECT_EQ(panel.effectText, panelBefore.effectText);
        }

        int pointsSpent = 0;
        for (int attribute = 0; attribute < kAttributes; ++attribute) {
            const int value = model.attributeValue(attribute);
            pointsSpent += value;
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 15);
            int costs = 0;
            for (int perk = 0; perk < perkCount(attribute); ++perk) {
                const int rank = model.perkRank(attribute, perk);
                EXPECT_GE(rank, 0);
                EXPECT_LE(rank, maxRank(attribute, perk));
                EXPECT_EQ(model.perkRowText(attribute, perk)[0], '0' + rank);
                for (int r = 1; r <= rank; ++r) costs += expectedCost(attribute, perk, r);
            }
            EXPECT_EQ(model.freePerkPoints(attribute), value - costs) << kLetters[attribute];
            EXPECT_GE(model.freePerkPoints(attribute), 0);
        }
        EXPECT_EQ(pointsSpent + model.remainingAttributePoints(), 56);
        EXPECT_EQ(fieldMismatches(model), std::vector<std::string>{});
        if (HasFailure()) break;
    }

    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        for (int perk = 0; perk < perkCount(attribute); ++perk) {
            if (model.perkRank(attribute, perk) == 0) continue;
            model.selectPerk(attribute, perk);
            while (model.perkRank(attribute, perk) > 0)
                ASSERT_TRUE(model.removePerkRank(attribute));
        }
    }
    for (int mutation = 0; mutation < catalog::kMutationCount; ++mutation) {
        model.setMutation(mutation, false);
    }
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        while (model.attributeValue(attribute) > 1) ASSERT_TRUE(model.stepAttributeDown(attribute));
    }
    EXPECT_EQ(allTexts(model), startTexts());
    EXPECT_TRUE(model.summaryLines().empty());
}

}  // namespace
