// The stored tables: perk lists, perk row texts and mutation captions.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "catalog/fields.h"
#include "catalog/mutations.h"
#include "catalog/perks.h"

namespace {

using catalog::kPerkLists;

// Indices of the seven perk lists, named by their SPECIAL letters; the row tables below use them
// to pick a list.
constexpr int S = 0, P = 1, E = 2, C = 3, I = 4, A = 5, L = 6;

// Gives a perk row's text at a given rank. The default rank 0 gives the form the rows start from,
// such as "0/4强背".
std::string rowText(int attribute, int perk, int rank = 0) {
    return catalog::perkItemText(kPerkLists[attribute][perk], rank);
}

TEST(PerkListsTest, RowCountsAndMaximumRanksPerList) {
    struct ListShape {
        int rows;
        std::array<int, 5> maxRankCounts;  // how many perks have maximum rank 1, 2, ..., 5
        int maxRankSum;
    };
    // The row count of each list equals the sum of its maxRankCounts, and maxRankSum weights each
    // count by its rank. For the first list that is 0+4+26+1+0 = 31 rows and 4·2 + 26·3 + 1·4 = 90
    // ranks.
    const std::array<ListShape, catalog::kAttributeCount> expected = {{
        {31, {0, 4, 26, 1, 0}, 90},
        {29, {9, 1, 18, 1, 0}, 69},
        {31, {4, 10, 15, 1, 1}, 78},
        {28, {5, 8, 14, 1, 0}, 67},
        {24, {5, 3, 13, 0, 3}, 65},
        {31, {1, 4, 25, 0, 1}, 89},
        {30, {5, 2, 23, 0, 0}, 78},
    }};
    int totalRows = 0;
    int totalRanks = 0;
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        SCOPED_TRACE("list " + std::to_string(attribute));
        std::array<int, 5> counts{};
        int sum = 0;
        for (const catalog::Perk& perk : kPerkLists[attribute]) {
            // The range is asserted before the rank indexes counts[maxRank - 1]. A rank outside
            // 1..5 ends the test here instead of writing outside the array.
            ASSERT_GE(perk.maxRank, 1);
            ASSERT_LE(perk.maxRank, 5);
            ++counts[perk.maxRank - 1];
            sum += perk.maxRank;
        }
        EXPECT_EQ(static_cast<int>(kPerkLists[attribute].size()), expected[attribute].rows);
        EXPECT_EQ(counts, expected[attribute].maxRankCounts);
        EXPECT_EQ(sum, expected[attribute].maxRankSum);
        totalRows += static_cast<int>(kPerkLists[attribute].size());
        totalRanks += sum;
    }
    // Totals over all lists: rows 31+29+31+28+24+31+30 = 204 and ranks 90+69+78+67+65+89+78 = 536.
    EXPECT_EQ(totalRows, 204);
    EXPECT_EQ(totalRanks, 536);
}

TEST(PerkListsTest, NoTwoNamesAlikeAcrossAllLists) {
    // One set spans every list, so a name repeated in two different lists also makes insert return
    // false and is reported.
    std::set<std::string_view> seen;
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        for (const catalog::Perk& perk : kPerkLists[attribute]) {
            EXPECT_FALSE(perk.name.empty());
            EXPECT_TRUE(seen.insert(perk.name).second) << "named twice: " << perk.name;
        }
    }
}

TEST(PerkListsTest, RowsAtTheirPositions) {
    struct Row {
        int attribute;
        int perk;  // -1: the last row of the list
        const char* text;
    };
    const Row rows[] = {
        {S, 16, "0/4强背"},     {P, 15, "0/3夜猫子"},       {P, 17, "0/1觉察力"},
        {P, 28, "0/1夜行动物"}, {E, 15, "0/3太阳能充电"},   {E, 20, "0/2夜间坚韧"},
        {E, 25, "0/1品酒家"},   {E, 30, "0/3赋命者"},       {C, 2, "0/3独行侠"},
        {C, 7, "0/2充满魅力"},  {C, 8, "0/1军医"},          {C, 13, "0/2派对男/女孩"},
        {S, 0, "0/3角斗士"},    {S, -1, "0/3大师级重枪手"}, {P, -1, "0/1夜行动物"},
        {E, -1, "0/3赋命者"},   {C, -1, "0/3废土低语者"},   {I, 0, "0/3急救箱"},
        {I, -1, "0/3高级用户"}, {A, -1, "0/3回避话题"},     {L, 0, "0/3制药公司"},
        {L, -1, "0/3顶呱呱"},
    };
    for (const Row& row : rows) {
        // A perk index of -1 resolves to size - 1, so the last row is checked without writing each
        // list's length. For P it resolves to row 28, which agrees with the {P, 28} entry.
        const int perk =
            row.perk >= 0 ? row.perk : static_cast<int>(kPerkLists[row.attribute].size()) - 1;
        EXPECT_EQ(rowText(row.attribute, perk), row.text)
            << "list " << row.attribute << " row " << perk;
    }
}

// Only byte 0 may change between ranks. The rank is one ASCII digit because maximum ranks stay at
// 5 or below, so the multi-byte name after it is untouched. For example, "0/2派对男/女孩" at rank 2
// must read "2/2派对男/女孩".
TEST(PerkItemTextTest, OnlyTheRankDigitChangesWhateverTheName) {
    struct Row {
        int attribute;
        int perk;
        const char* text;
    };
    // Names with a slash, book quotes, a full-width exclamation mark and dots.
    const Row rows[] = {
        {C, 13, "0/2派对男/女孩"},
        {S, 8, "0/3《蛮人古古那》"},
        {L, 3, "0/3罐头能行！"},
        {C, 5, "0/3E.M.T."},
    };
    for (const Row& row : rows) {
        const std::string atZero = row.text;
        EXPECT_EQ(rowText(row.attribute, row.perk), atZero);
        const int maxRank = kPerkLists[row.attribute][row.perk].maxRank;
        for (int rank = 1; rank <= maxRank; ++rank) {
            std::string expected = atZero;
            expected[0] = static_cast<char>('0' + rank);
            EXPECT_EQ(rowText(row.attribute, row.perk, rank), expected);
        }
    }
}

TEST(MutationsTest, CaptionsKeepTheirInnerSpaces) {
    // The size is asserted first so that the fixed indices below stay inside the array.
    ASSERT_EQ(catalog::kMutations.size(), 19u);
    // Boxes are numbered from 1.
    EXPECT_EQ(catalog::kMutations[4 - 1].caption, "变色龙：  在战斗中静止时隐身（未装备动力装甲）");
    EXPECT_EQ(catalog::kMutations[5 - 1].caption,
              "鹰眼：    +25%暴击伤害，+4感知（P），-4力量（S）");
    EXPECT_EQ(catalog::kMutations[17 - 1].caption,
              "爪子：    徒手伤害+25%并能造成流血效果，-4敏捷（A）");
    EXPECT_EQ(catalog::kMutations[1 - 1].caption, "肾上腺素：-50HP，武器造成更多伤害");
}

}  // namespace
