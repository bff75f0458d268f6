// The rules of a build: attribute steps, perk ranks, mutations and the texts they show.
#include "planner/build_model.h"

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalog/fields.h"
#include "catalog/perks.h"
#include "effect_names.h"
#include "rules_oracle.h"

namespace {

using catalog::Column;
using catalog::Stat;
using panel::A;
using panel::C;
using panel::E;
using panel::I;
using panel::kFieldCount;
using panel::L;
using panel::P;
using panel::S;
using planner::BuildModel;
using rules::maxRank;
using rules::perkCount;

// The model indexes attributes in the order of kLetters: S, P, E, C, I, A, L.
constexpr int kAttributes = panel::kAttributeCount;
constexpr const char* kLetters[kAttributes] = {"S", "P", "E", "C", "I", "A", "L"};
// The cost text the info panel shows once a perk is at its maximum rank.
constexpr const char* kMaxRankReached = "已到达最高等级";

const catalog::Field kCarry = catalog::derivedValue(Stat::CarryWeight);

catalog::Field bonus(int attribute, Column column) {
    return catalog::attributeBonus(attribute, column);
}

// How the model addresses a field of the panel.
catalog::Field modelField(int field) {
    const panel::Place place = panel::placeOf(field);
    // Panel columns are numbered from kPermanent, so subtracting it gives the catalog Column; stat
    // is used only for the two derived kinds.
    const auto column = static_cast<Column>(place.column - panel::kPermanent);
    const auto stat = static_cast<Stat>(place.index);
    if (place.kind == panel::Place::Kind::AttributeBonus) {
        return catalog::attributeBonus(place.index, column);
    }
    if (place.kind == panel::Place::Kind::DerivedValue) return catalog::derivedValue(stat);
    return catalog::derivedBonus(stat, column);
}

// Mutation boxes are numbered from 1 on the mutations page.
int box(int number) {
    // Box 2 is mutation index 1.
    return number - 1;
}

// The panel numbers that differ from `expected`, as "Labelfz: shows 160, expected 165".
std::vector<std::string> fieldMismatches(const BuildModel& model, const rules::Fields& expected) {
    std::vector<std::string> mismatches;
    // Every panel field is compared, and each expected number is rendered through rules::shownText
    // so that both sides are texts.
    for (int field = 0; field < kFieldCount; ++field) {
        const std::string shown = model.fieldText(modelField(field));
        const std::string text = rules::shownText(field, expected[field]);
        if (shown != text) {
            mismatches.push_back(panel::labelName(field) + ": shows " + shown + ", expected " +
                                 text);
        }
    }
    return mismatches;
}

// The same, with the numbers that the rules give for the model's values, ranks and mutations.
std::vector<std::string> fieldMismatches(const BuildModel& model) {
    // Reads the model's values, mutation flags and ranks back, so that the rules compute the
    // fields on their own from the same choices.
    std::array<int, kAttributes> values{};
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        values[attribute] = model.attributeValue(attribute);
    }
    std::array<bool, rules::kMutationCount> on{};
    for (int number = 1; number <= rules::kMutationCount; ++number) {
        on[box(number)] = model.mutationOn(box(number));
    }
    // Ranks are looked up from the model on demand, through a reference to it.
    const auto rankOf = [&model](int attribute, int perk) {
        return model.perkRank(attribute, perk);
    };
    return fieldMismatches(model, rules::fieldValues(values, rankOf, on));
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
    for (int field = 0; field < kFieldCount; ++field) {
        texts[panel::labelName(field)] = model.fieldText(modelField(field));
    }
    return texts;
}

// The texts of `after` that differ from `before`.
Texts changedTexts(const Texts& before, const Texts& after) {
    Texts changed;
    for (const auto& [key, text] : after) {
        // Both maps come from allTexts, so every key of after is also in before and at finds it.
        if (before.at(key) != text) changed[key] = text;
    }
    return changed;
}

const Texts& startTexts() {
    // Built once from a fresh model and shared by every test as the starting point.
    static const Texts texts = allTexts(BuildModel{});
    return texts;
}

// Steps that a test takes on its way to what it checks. Each says whether it was taken; the
// test asserts that, so it ends at the first step the model refuses.

::testing::AssertionResult raise(BuildModel& model, int attribute, int steps) {
    // Counting from 1 lets the message name the refused step, as in "step 3 of 5".
    for (int step = 1; step <= steps; ++step) {
        if (!model.stepAttributeUp(attribute)) {
            return ::testing::AssertionFailure()
                   << kLetters[attribute] << " up refused at step " << step << " of " << steps;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult lower(BuildModel& model, int attribute, int steps) {
    for (int step = 1; step <= steps; ++step) {
        if (!model.stepAttributeDown(attribute)) {
            return ::testing::AssertionFailure()
                   << kLetters[attribute] << " down refused at step " << step << " of " << steps;
        }
    }
    return ::testing::AssertionSuccess();
}

// Selects the perk and adds `ranks` ranks to it.
::testing::AssertionResult buy(BuildModel& model, int attribute, int perk, int ranks = 1) {
    // addPerkRank acts on the column's selected perk, so the selection must come first.
    model.selectPerk(attribute, perk);
    for (int rank = 1; rank <= ranks; ++rank) {
        if (!model.addPerkRank(attribute)) {
            return ::testing::AssertionFailure() << kLetters[attribute] << perk << " rank " << rank
                                                 << " of " << ranks << " refused";
        }
    }
    return ::testing::AssertionSuccess();
}

// ---- Attribute steps --------------------------------------------------------------------

TEST(AttributeStepTest, StartTexts) {
    const BuildModel model;
    const Texts& texts = startTexts();
    // A fresh build has a pool of 49, and every attribute stands at 1 with 1 free perk point.
    EXPECT_EQ(texts.at("pool"), "49");
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        const std::string letter = kLetters[attribute];
        EXPECT_EQ(texts.at(letter), "1");
        EXPECT_EQ(texts.at("free " + letter), "1");
        for (int perk = 0; perk < perkCount(attribute); ++perk) {
            // The row text begins with the rank digit, as in "0/3".
            EXPECT_EQ(model.perkRowText(attribute, perk)[0], '0');
        }
    }
    for (const std::string& label : panel::bonusLabelNames()) {
        EXPECT_EQ(texts.at(label), "+0") << label;
    }
    // The starting carry weight, hit points and action points.
    EXPECT_EQ(texts.at("Labelfz"), "155");
    EXPECT_EQ(texts.at("Labelhp"), "250");
    EXPECT_EQ(texts.at("Labelap"), "105");
    // No perk is selected yet, so the rank and cost labels stay hidden.
    EXPECT_FALSE(model.perkInfoPanel().rankCostShown);
    EXPECT_TRUE(model.summaryLines().empty());
}

TEST(AttributeStepTest, OneStepUpFromStartAndBack) {
    struct Case {
        int attribute;
        Texts derived;  // the derived value that moves with it, if any
    };
    // One S step adds 5 carry weight, one E step 5 hit points and one A step 10 action points; the
    // other four attributes move no derived value.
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
        // The step takes one point from the pool, 49 to 48, and adds one free perk point.
        expected["pool"] = "48";
        EXPECT_EQ(changedTexts(startTexts(), allTexts(model)), expected);

        EXPECT_TRUE(model.stepAttributeDown(c.attribute));
        // One step down undoes the step completely.
        EXPECT_EQ(allTexts(model), startTexts());
    }
}

TEST(AttributeStepTest, FourteenStepsReachFifteenThenRefusedAndAllStepsDownRestore) {
    // Fourteen steps from the start give carry 155 + 14 × 5 = 225, hit points 250 + 14 × 5 = 320
    // and action points 105 + 14 × 10 = 245.
    const std::map<int, Texts> derivedAtFifteen = {
        {S, {{"Labelfz", "225"}}}, {E, {{"Labelhp", "320"}}}, {A, {{"Labelap", "245"}}}};
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        SCOPED_TRACE(kLetters[attribute]);
        BuildModel model;
        ASSERT_TRUE(raise(model, attribute, 14));
        const Texts atFifteen = allTexts(model);
        // The fifteenth step is refused and changes no text.
        EXPECT_FALSE(model.stepAttributeUp(attribute));
        EXPECT_EQ(allTexts(model), atFifteen);

        Texts expected =
            derivedAtFifteen.contains(attribute) ? derivedAtFifteen.at(attribute) : Texts{};
        expected[kLetters[attribute]] = "15";
        expected[std::string("free ") + kLetters[attribute]] = "15";
        // 49 - 14 = 35 points remain in the pool.
        expected["pool"] = "35";
        EXPECT_EQ(changedTexts(startTexts(), atFifteen), expected);

        ASSERT_TRUE(lower(model, attribute, 14));
        // Back at 1, a further step down is refused.
        EXPECT_FALSE(model.stepAttributeDown(attribute));
        EXPECT_EQ(allTexts(model), startTexts());
    }
}

TEST(AttributeStepTest, EmptyPoolRefusesEveryUpButNotDown) {
    BuildModel model;
    // Four raises of 12 and one raise of 1 spend exactly 49 points.
    ASSERT_TRUE(raise(model, S, 12));
    ASSERT_TRUE(raise(model, P, 12));
    ASSERT_TRUE(raise(model, E, 12));
    ASSERT_TRUE(raise(model, A, 12));
    ASSERT_TRUE(raise(model, C, 1));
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
        // At value 1, no attribute can step down.
        EXPECT_FALSE(model.stepAttributeDown(attribute)) << kLetters[attribute];
    }
    EXPECT_EQ(allTexts(model), startTexts());

    ASSERT_TRUE(raise(model, S, 1));
    // S at 2 has 2 free points, and two ranks of S perk 0 at 1 each leave 0.
    ASSERT_TRUE(buy(model, S, 0, 2));
    const Texts spent = allTexts(model);
    ASSERT_EQ(spent.at("free S"), "0");
    // With no free point left to take back, the step down is refused and nothing changes.
    EXPECT_FALSE(model.stepAttributeDown(S));
    EXPECT_EQ(allTexts(model), spent);
    EXPECT_EQ(spent.at("S"), "2");
    EXPECT_EQ(spent.at("Labelfz"), "160");

    // One rank sold gives the point back, and then S may go down.
    EXPECT_TRUE(model.removePerkRank(S));
    // After the step down, free S is back to 0, the pool to 49 and carry to 155.
    EXPECT_TRUE(model.stepAttributeDown(S));
    EXPECT_EQ(model.freePerkPointsText(S), "0");
    EXPECT_EQ(model.remainingPointsText(), "49");
    EXPECT_EQ(model.fieldText(kCarry), "155");
}

TEST(SignedBonusTextTest, PlusBeforeZeroOrMoreMinusOnlyWhenNegative) {
    // Zero and positive values get a plus sign, and negatives keep their minus.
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

    // Selecting a perk alone shows its rank 0 and cost 1 for the next rank.
    model.selectPerk(I, 0);
    EXPECT_TRUE(panel.rankCostShown);
    EXPECT_TRUE(panel.effectText.starts_with("急救箱："));
    EXPECT_EQ(panel.rankText, "0");
    EXPECT_EQ(panel.costText, "1");
    EXPECT_EQ(model.perkRowText(I, 0), "0/3急救箱");

    EXPECT_TRUE(model.addPerkRank(I));
    EXPECT_EQ(model.perkRowText(I, 0), "1/3急救箱");
    // The starting free point pays for rank 1.
    EXPECT_EQ(model.freePerkPointsText(I), "0");
    EXPECT_EQ(model.selectedPerkRankText(I), "1");
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, "1");

    const Texts broke = allTexts(model);
    // With 0 free points the next rank is refused and no text changes.
    EXPECT_FALSE(model.addPerkRank(I));
    EXPECT_EQ(allTexts(model), broke);

    ASSERT_TRUE(raise(model, I, 3));
    EXPECT_TRUE(model.addPerkRank(I));
    EXPECT_TRUE(model.addPerkRank(I));
    EXPECT_EQ(model.perkRowText(I, 0), "3/3急救箱");
    EXPECT_EQ(panel.rankText, "3");
    EXPECT_EQ(panel.costText, kMaxRankReached);
    EXPECT_EQ(model.freePerkPointsText(I), "1");
    const Texts atMax = allTexts(model);
    // At rank 3 of 3, a further rank is refused even with a free point left.
    EXPECT_FALSE(model.addPerkRank(I));
    EXPECT_EQ(allTexts(model), atMax);

    // Selecting another perk in the same column moves the panel to that perk.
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
    // At rank 0, "-" is refused.
    EXPECT_FALSE(model.removePerkRank(I));

    model.selectPerk(I, 0);
    for (int rank = 3; rank > 0; --rank) EXPECT_TRUE(model.removePerkRank(I));
    EXPECT_EQ(model.freePerkPointsText(I), "4");
    ASSERT_TRUE(lower(model, I, 3));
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
            // Every perk's effect text begins with the head that effect_names gives for it.
            EXPECT_TRUE(model.perkInfoPanel().effectText.starts_with(
                effect_names::effectLineHead(attribute, perk)))
                << kLetters[attribute] << perk;
        }
    }
}

TEST(PerkColumnTest, FreePointsOfTenOrMoreCompareAsNumbers) {
    BuildModel model;
    // Free counts of 10 or more meet costs of 2 and 3 here: P goes 12 → 10 → 8, E goes 10 → 7 and
    // C goes 11 → 9 → 6, with each purchase accepted.
    ASSERT_TRUE(raise(model, P, 11));
    ASSERT_EQ(model.freePerkPointsText(P), "12");
    model.selectPerk(P, 28);
    EXPECT_EQ(model.perkInfoPanel().costText, "2");
    EXPECT_TRUE(model.addPerkRank(P));
    EXPECT_EQ(model.freePerkPointsText(P), "10");
    model.selectPerk(P, 17);
    EXPECT_TRUE(model.addPerkRank(P));
    EXPECT_EQ(model.freePerkPointsText(P), "8");

    ASSERT_TRUE(raise(model, E, 9));
    ASSERT_EQ(model.freePerkPointsText(E), "10");
    model.selectPerk(E, 25);
    EXPECT_EQ(model.perkInfoPanel().costText, "3");
    EXPECT_TRUE(model.addPerkRank(E));
    EXPECT_EQ(model.freePerkPointsText(E), "7");

    ASSERT_TRUE(raise(model, C, 10));
    model.selectPerk(C, 13);
    EXPECT_TRUE(model.addPerkRank(C));
    EXPECT_EQ(model.freePerkPointsText(C), "9");
    EXPECT_TRUE(model.addPerkRank(C));
    EXPECT_EQ(model.freePerkPointsText(C), "6");
    EXPECT_EQ(model.perkRowText(C, 13), "2/2派对男/女孩");
}

TEST(PerkColumnTest, SpecialPerksBuyRefuseAndSellEveryRank) {
    // Each special perk runs in its own fresh model.
    for (const rules::SpecialPerk& special : rules::kSpecialPerks) {
        const int a = special.attribute;
        SCOPED_TRACE(std::string(kLetters[a]) + std::to_string(special.perk));
        BuildModel model;
        const auto& panel = model.perkInfoPanel();

        // Spend the starting point on a neighbour so that every rank starts from 0 free.
        const int neighbour =
            rules::findSpecial(a, special.perk + 1) || special.perk + 1 == perkCount(a)
                ? special.perk - 1
                : special.perk + 1;
        ASSERT_EQ(rules::findSpecial(a, neighbour), nullptr);
        // Buying one rank of the neighbour spends the single starting free point.
        ASSERT_TRUE(buy(model, a, neighbour));

        model.selectPerk(a, special.perk);
        const int top = maxRank(a, special.perk);
        // The rules list one cost per rank.
        ASSERT_EQ(top, static_cast<int>(special.costs.size()));
        for (int rank = 1; rank <= top; ++rank) {
            const int cost = special.costs[rank - 1];
            // Each raise adds one free point, so cost - 1 raises leave the rank one point short.
            ASSERT_TRUE(raise(model, a, cost - 1));
            const Texts oneShort = allTexts(model);
            EXPECT_FALSE(model.addPerkRank(a)) << "rank " << rank << " with one point too few";
            EXPECT_EQ(allTexts(model), oneShort);
            EXPECT_EQ(panel.rankText, std::to_string(rank - 1));
            // The refused "+" still shows the current rank and this rank's cost.
            EXPECT_EQ(panel.costText, std::to_string(cost));

            // One more raise makes the points match the cost exactly, so the purchase leaves 0
            // free.
            ASSERT_TRUE(raise(model, a, 1));
            EXPECT_TRUE(model.addPerkRank(a)) << "rank " << rank;
            EXPECT_EQ(model.freePerkPointsText(a), "0");
            EXPECT_EQ(model.perkRowText(a, special.perk)[0], '0' + rank);
            // After each rank, every panel number must match what the rules compute.
            EXPECT_EQ(fieldMismatches(model), std::vector<std::string>{}) << "rank " << rank;
            EXPECT_EQ(panel.rankText, std::to_string(rank));
            EXPECT_EQ(panel.costText,
                      rank == top ? kMaxRankReached : std::to_string(special.costs[rank]));
        }

        // Three spare points ensure that the refusal at the top comes from the rank limit, not
        // from a lack of points.
        ASSERT_TRUE(raise(model, a, 3));
        const Texts atMax = allTexts(model);
        EXPECT_FALSE(model.addPerkRank(a));
        EXPECT_EQ(allTexts(model), atMax);
        EXPECT_EQ(panel.costText, kMaxRankReached);

        // Selling each rank returns that rank's cost on top of the 3 spare points.
        int free = 3;
        for (int rank = top; rank > 0; --rank) {
            EXPECT_TRUE(model.removePerkRank(a));
            free += special.costs[rank - 1];
            EXPECT_EQ(model.freePerkPointsText(a), std::to_string(free));
            EXPECT_EQ(fieldMismatches(model), std::vector<std::string>{}) << "rank " << rank;
            // After rank r is sold, the panel shows r's cost again as the next cost.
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
        // Each attribute's own model raises it to 15, which gives 15 free points to spend on one
        // perk at a time.
        ASSERT_TRUE(raise(model, a, 14));
        for (int perk = 0; perk < perkCount(a); ++perk) {
            SCOPED_TRACE(std::string(kLetters[a]) + std::to_string(perk));
            model.selectPerk(a, perk);
            for (int rank = 1; rank <= maxRank(a, perk); ++rank) {
                // The drop in free points after each rank must equal the rules' cost for that
                // rank.
                const int free = model.freePerkPoints(a);
                ASSERT_TRUE(model.addPerkRank(a)) << "rank " << rank;
                EXPECT_EQ(free - model.freePerkPoints(a), rules::rankCost(a, perk, rank))
                    << "rank " << rank;
                EXPECT_EQ(fieldMismatches(model), std::vector<std::string>{}) << "rank " << rank;
            }
            // All ranks are sold before the next perk, so each perk starts from 15 free points.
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
    // The effect text follows the last selection, which is P perk 15.
    model.selectPerk(P, 15);
    const std::string nightEffect = "夜猫子：在下午6:00到早上6:00之间增加1/2/3力量和1/2/3感知";
    EXPECT_EQ(panel.effectText, nightEffect);

    // "+" in C is refused (rank 1 costs 2) but still shows C's rank and cost.
    EXPECT_FALSE(model.addPerkRank(C));
    EXPECT_EQ(panel.rankText, "0");
    EXPECT_EQ(panel.costText, "2");
    EXPECT_EQ(panel.effectText, nightEffect);

    // "+" in P refreshes the rank and cost to P's perk.
    EXPECT_TRUE(model.addPerkRank(P));
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, "1");

    // "-" on a perk at rank 0 leaves the panel as it was.
    EXPECT_FALSE(model.removePerkRank(C));
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, "1");
    EXPECT_EQ(panel.effectText, nightEffect);

    // C at 2 has 2 free points, enough for rank 1 at a cost of 2; the next rank would cost 3.
    ASSERT_TRUE(raise(model, C, 1));
    EXPECT_TRUE(model.addPerkRank(C));
    EXPECT_EQ(panel.rankText, "1");
    EXPECT_EQ(panel.costText, "3");
    EXPECT_EQ(panel.effectText, nightEffect);
    // Each column keeps its own selected rank.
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
    // Without any selection, the panel keeps its empty starting texts and stays hidden.
    EXPECT_FALSE(model.perkInfoPanel().rankCostShown);
    EXPECT_EQ(model.perkInfoPanel().rankText, "0");
    EXPECT_EQ(model.perkInfoPanel().costText, "0");
    EXPECT_EQ(model.perkInfoPanel().effectText, "");

    // A selection in another column does not count.
    model.selectPerk(E, 30);
    // E at 2 has 2 free points before the purchase of E perk 30.
    ASSERT_TRUE(raise(model, E, 1));
    EXPECT_TRUE(model.addPerkRank(E));
    const planner::PerkInfoPanel shown = model.perkInfoPanel();
    const Texts bought = allTexts(model);
    // P has no selection, so both are refused and the panel keeps E's texts.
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
    // Box 17's -4 on A cancels box 2's +4, so A shows +0 again and only S and carry differ from
    // the start.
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
    // Only the boxes to which the rules give a numeric effect.
    for (const rules::MutationRule& rule : rules::kMutationRules) boxes.push_back(rule.box);
    BuildModel forward;
    for (int number : boxes) forward.setMutation(box(number), true);
    BuildModel backward;
    // Switching them on in reverse order must give identical texts.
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
    // A's bonus adds up to +0, the same as at the start, so changedTexts omits it and it is
    // checked directly.
    EXPECT_EQ(all.at("Labela1"), "+0");

    // Switching every box off restores the start.
    for (int number : boxes) forward.setMutation(box(number), false);
    EXPECT_EQ(allTexts(forward), startTexts());
}

TEST(MutationTest, GroupedCharismaAddsUpWithCharmingInEitherOrder) {
    BuildModel mutationFirst;
    mutationFirst.setMutation(box(12), true);
    ASSERT_TRUE(buy(mutationFirst, C, 7));
    BuildModel perkFirst;
    ASSERT_TRUE(buy(perkFirst, C, 7));
    perkFirst.setMutation(box(12), true);
    // Box 12 and C perk 7 together give +5 in C's grouped column.
    EXPECT_EQ(mutationFirst.fieldText(bonus(C, Column::Grouped)), "+5");
    EXPECT_EQ(allTexts(perkFirst), allTexts(mutationFirst));
}

TEST(MutationTest, StrengthStepAndBirdBonesInEitherOrder) {
    BuildModel mutationFirst;
    mutationFirst.setMutation(box(2), true);
    ASSERT_TRUE(raise(mutationFirst, S, 1));
    BuildModel stepFirst;
    ASSERT_TRUE(raise(stepFirst, S, 1));
    stepFirst.setMutation(box(2), true);
    // Carry is 155 + 5 for the S step - 4 × 5 for box 2 = 140.
    EXPECT_EQ(mutationFirst.fieldText(kCarry), "140");
    EXPECT_EQ(allTexts(stepFirst), allTexts(mutationFirst));
}

TEST(MutationTest, DescriptiveMutationsChangeNoNumber) {
    for (int number = 1; number <= rules::kMutationCount; ++number) {
        // Boxes with a rule are skipped; the others are recorded as on but change no text.
        if (rules::findMutationRule(number)) continue;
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
        ASSERT_TRUE(buy(model, S, 0));
        // Each perk line is followed by an empty line.
        EXPECT_EQ(model.summaryLines(), (std::vector<std::string>{"1/3" + gladiator, ""}));
        ASSERT_TRUE(raise(model, S, 1));
        EXPECT_TRUE(model.addPerkRank(S));
        EXPECT_EQ(model.summaryLines(), (std::vector<std::string>{"2/3" + gladiator, ""}));
        EXPECT_TRUE(model.removePerkRank(S));
        EXPECT_TRUE(model.removePerkRank(S));
        // A perk back at rank 0 drops out of the summary.
        EXPECT_TRUE(model.summaryLines().empty());
    }
    {
        BuildModel model;
        ASSERT_TRUE(buy(model, S, 12));
        // S perk 12 bought alone gives one perk line and its empty line, and that line starts with
        // the rank out of the maximum.
        ASSERT_EQ(model.summaryLines().size(), 2u);
        EXPECT_TRUE(model.summaryLines()[0].starts_with("1/3阻攻手："));
    }
    {
        // Taken in the other order than shown: L perk, S perk, then the mutation.
        BuildModel model;
        ASSERT_TRUE(buy(model, L, 0));
        ASSERT_TRUE(buy(model, S, 0));
        model.setMutation(box(5), true);
        // S lines come before L lines and mutations come last, whatever the order of the clicks.
        EXPECT_EQ(model.summaryLines(),
                  (std::vector<std::string>{
                      "1/3" + gladiator, "", "1/3" + std::string(catalog::perkAt(L, 0).effectLine),
                      "", "鹰眼：    +25%暴击伤害，+4感知（P），-4力量（S）", ""}));
    }
    {
        BuildModel model;
        model.setMutation(box(17), true);
        model.setMutation(box(1), true);
        // Mutations come in box order, 1 before 17, though 17 was switched on first.
        EXPECT_EQ(model.summaryLines(),
                  (std::vector<std::string>{rules::kMutationCaptions[box(1)], "",
                                            rules::kMutationCaptions[box(17)], ""}));
        model.setMutation(box(17), false);
        model.setMutation(box(1), false);
        EXPECT_TRUE(model.summaryLines().empty());
    }
}

// ---- Random walk ------------------------------------------------------------------------

TEST(RandomWalkTest, EveryStepKeepsTheBuildConsistentAndUndoingRestoresTheStart) {
    // A fixed seed makes every run take the same walk; it is printed and recorded so that a
    // failure can be traced to it.
    constexpr unsigned kSeed = 20240611;
    std::cout << "[   seed   ] " << kSeed << '\n';
    RecordProperty("seed", static_cast<int>(kSeed));
    std::mt19937 random(kSeed);
    // pick(n) gives an evenly chosen integer from 0 to n - 1.
    const auto pick = [&random](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };

    BuildModel model;
    // rules::Build replays each step so that its results can be compared with the model's.
    rules::Build build;  // the same steps, kept by the rules
    for (int step = 0; step < 5000; ++step) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", step " + std::to_string(step));
        // S, P and E come up more often, so that values reach 15 and the pool runs dry.
        const int a = pick(2) == 0 ? pick(3) : pick(kAttributes);
        const planner::PerkInfoPanel panelBefore = model.perkInfoPanel();
        // The twelve choices split evenly: 2/12 each for step up, step down, select, "+", "-" and
        // a mutation toggle.
        const int choice = pick(12);
        bool refreshed = false;  // whether the panel shows this column's selected perk now
        if (choice < 2) {
            EXPECT_EQ(model.stepAttributeUp(a), build.stepUp(a)) << "up " << kLetters[a];
        } else if (choice < 4) {
            EXPECT_EQ(model.stepAttributeDown(a), build.stepDown(a)) << "down " << kLetters[a];
        } else if (choice < 6) {
            const int perk = pick(perkCount(a));
            model.selectPerk(a, perk);
            build.selected[a] = perk;
            EXPECT_TRUE(model.perkInfoPanel().effectText.starts_with(
                effect_names::effectLineHead(a, perk)));
            refreshed = true;
        } else if (choice < 8) {
            EXPECT_EQ(model.addPerkRank(a), build.rankUp(a)) << "+ " << kLetters[a];
            // "+" refreshes the panel whenever the column has a selection, whether or not the rank
            // is refused.
            refreshed = build.selected[a].has_value();
        } else if (choice < 10) {
            const bool removed = build.rankDown(a);
            EXPECT_EQ(model.removePerkRank(a), removed) << "- " << kLetters[a];
            // "-" refreshes the panel only when a rank was removed.
            refreshed = removed;
        } else {
            const int number = 1 + pick(rules::kMutationCount);
            // The build flips the box, and the model is then set to the same state.
            build.mutations[box(number)] = !build.mutations[box(number)];
            model.setMutation(box(number), build.mutations[box(number)]);
        }

        const planner::PerkInfoPanel& panel = model.perkInfoPanel();
        // After a refresh, the panel shows the build's rank and the next rank's cost or the
        // maximum text; otherwise it is left unchanged.
        if (refreshed) {
            const int perk = *build.selected[a];
            const int rank = build.ranks[a][perk];
            EXPECT_TRUE(panel.rankCostShown);
            EXPECT_EQ(panel.rankText, std::to_string(rank));
            EXPECT_EQ(panel.costText, rank == maxRank(a, perk)
                                          ? kMaxRankReached
                                          : std::to_string(rules::rankCost(a, perk, rank + 1)));
        } else {
            EXPECT_EQ(panel.rankCostShown, panelBefore.rankCostShown);
            EXPECT_EQ(panel.rankText, panelBefore.rankText);
            EXPECT_EQ(panel.costText, panelBefore.costText);
            EXPECT_EQ(panel.effectText, panelBefore.effectText);
        }

        // The model's values and its pool must add up to the rules' constant after every step.
        int valuesAndPool = model.remainingAttributePoints();
        EXPECT_EQ(model.remainingPointsText(), std::to_string(build.pool));
        for (int attribute = 0; attribute < kAttributes; ++attribute) {
            SCOPED_TRACE(kLetters[attribute]);
            valuesAndPool += model.attributeValue(attribute);
            EXPECT_EQ(model.attributeValueText(attribute), std::to_string(build.values[attribute]));
            EXPECT_EQ(model.freePerkPointsText(attribute),
                      std::to_string(build.freePoints(attribute)));
            EXPECT_EQ(model.selectedPerk(attribute), build.selected[attribute]);
            EXPECT_EQ(model.selectedPerkRankText(attribute),
                      std::to_string(build.selectedRank(attribute)));
            for (int perk = 0; perk < perkCount(attribute); ++perk) {
                EXPECT_EQ(model.perkRowText(attribute, perk)[0], '0' + build.ranks[attribute][perk])
                    << "perk " << perk;
            }
        }
        EXPECT_EQ(valuesAndPool, rules::kValuesAndPool);
        EXPECT_EQ(fieldMismatches(model, build.fields()), std::vector<std::string>{});
        // Stops at the first failing step, whose seed and step number the trace shows.
        if (HasFailure()) break;
    }

    // Ranks are sold first, because a step down is refused while free perk points are used up.
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        for (int perk = 0; perk < perkCount(attribute); ++perk) {
            if (model.perkRank(attribute, perk) == 0) continue;
            model.selectPerk(attribute, perk);
            while (model.perkRank(attribute, perk) > 0)
                ASSERT_TRUE(model.removePerkRank(attribute));
        }
    }
    for (int mutation = 0; mutation < rules::kMutationCount; ++mutation) {
        // Every mutation is switched off, including those already off.
        model.setMutation(mutation, false);
    }
    // Then each value steps down to 1.
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        while (model.attributeValue(attribute) > 1) ASSERT_TRUE(model.stepAttributeDown(attribute));
    }
    // Undoing everything must restore every starting text and leave the summary empty.
    EXPECT_EQ(allTexts(model), startTexts());
    EXPECT_TRUE(model.summaryLines().empty());
}

}  // namespace
