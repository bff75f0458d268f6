// The effect table: the row layout of the effect window's lists, the wording of every
// perk line, and the lines whose text is fixed.
#include "effects/effect_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/perks.h"
#include "effect_names.h"

namespace {

// The full-width colon that splits each effect line into name and effect.
constexpr std::string_view kColon = "\uFF1A";
constexpr std::string_view kFullWidthSpace = "\u3000";
// Letters indexed by attribute, used only in failure messages.
constexpr char kLetters[] = {'S', 'P', 'E', 'C', 'I', 'A', 'L'};
constexpr int S = 0, P = 1, E = 2, C = 3, I = 4, A = 5, L = 6;

// Each list holds two rows per perk less the trailing separator, 2·perks − 1: S has 31 perks and
// so 61 rows. P is the exception, with 2·29 = 58 rows because it ends with one more empty row.
constexpr std::array<int, catalog::kAttributeCount> kRowCounts = {61, 58, 61, 55, 47, 61, 59};

// Labels a perk by list letter and index, as in "C13".
std::string where(int attribute, int perk) {
    return std::string(1, kLetters[attribute]) + std::to_string(perk);
}

// Counts non-overlapping matches, resuming the search just past each one.
int countOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The part after the colon; the whole line when there is none.
std::string_view effectOf(std::string_view line) {
    // Only the first colon splits the line; the well-formed test below requires there to be
    // exactly one.
    const std::size_t at = line.find(kColon);
    return at == std::string_view::npos ? line : line.substr(at + kColon.size());
}

// substr with npos as the length keeps the whole line when there is no colon.
std::string_view nameOf(std::string_view line) {
    return line.substr(0, line.find(kColon));
}

// A perk's line, from its record.
std::string_view lineOf(int attribute, std::size_t perk) {
    // Reads the line stored in the perk record, not effectRow. Most tests below check these
    // records, while the row tests check the table itself.
    return catalog::kPerkLists[attribute][perk].effectLine;
}

TEST(EffectTableTest, RowCountsPerList) {
    int rows = 0;
    for (int a = 0; a < catalog::kAttributeCount; ++a) {
        EXPECT_EQ(effects::effectRowCount(a), kRowCounts[a]) << kLetters[a];
        rows += effects::effectRowCount(a);
    }
    // 402 is the sum of kRowCounts.
    EXPECT_EQ(rows, 402);
}

TEST(EffectTableTest, PerkLinesAtEvenRowsWithEmptyRowsBetween) {
    for (int a = 0; a < catalog::kAttributeCount; ++a) {
        const int perks = static_cast<int>(catalog::kPerkLists[a].size());
        for (int i = 0; i < perks; ++i) {
            SCOPED_TRACE(where(a, i));
            EXPECT_TRUE(
                effects::effectRow(a, 2 * i).starts_with(effect_names::effectLineHead(a, i)));
            // The bound check skips the separator after the last perk in lists whose last row is
            // that perk's line.
            if (2 * i + 1 < effects::effectRowCount(a)) {
                EXPECT_EQ(effects::effectRow(a, 2 * i + 1), "");
            }
        }
        // Every row of the list is either a perk line or a separator: the last row is the
        // last perk's line everywhere except in P, which ends with one more empty row.
        const int last = effects::effectRowCount(a) - 1;
        if (a == P) {
            // P has 29 perks, so its last perk line is row 56 and the extra empty row is 57.
            EXPECT_EQ(last, 57);
            EXPECT_EQ(effects::effectRow(a, last), "");
            EXPECT_TRUE(effects::effectRow(a, last - 1).starts_with("夜行动物："));
        } else {
            // For example, S with 31 perks ends at row 60.
            EXPECT_EQ(last, 2 * (perks - 1)) << kLetters[a];
        }
    }
}

TEST(EffectTableTest, RowsOutsideAListAreEmpty) {
    struct Case {
        int attribute;
        int row;
    };
    // Covers negative rows, the first row past each list, a row far beyond any list, and
    // attributes outside 0..6. Each must read as an empty row rather than fail.
    constexpr Case kCases[] = {
        {S, -1}, {S, -2}, {S, 61}, {S, 62}, {P, 58},   {P, 59}, {E, 61}, {C, 55}, {C, 56}, {I, 47},
        {I, 48}, {A, 61}, {L, 59}, {L, 60}, {L, 1000}, {-1, 0}, {-1, 2}, {7, 0},  {7, 2},  {100, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(effects::effectRow(c.attribute, c.row), "")
            << "attribute " << c.attribute << " row " << c.row;
    }
}

TEST(EffectTableTest, EveryPerkLineIsWellFormed) {
    for (int a = 0; a < catalog::kAttributeCount; ++a) {
        for (std::size_t i = 0; i < catalog::kPerkLists[a].size(); ++i) {
            const std::string_view line = lineOf(a, i);
            SCOPED_TRACE(where(a, static_cast<int>(i)) + " " + std::string(line));
            // Exactly one full-width colon, so that nameOf and effectOf split every line the same
            // way.
            EXPECT_EQ(countOf(line, kColon), 1);
            EXPECT_FALSE(nameOf(line).empty());
            EXPECT_FALSE(effectOf(line).empty());
            // No ASCII whitespace and no full-width space anywhere in a line.
            EXPECT_EQ(line.find_first_of(" \t\r\n"), std::string_view::npos);
            EXPECT_EQ(line.find(kFullWidthSpace), std::string_view::npos);
        }
    }
}

struct PerkAt {
    int attribute;
    int perk;
};

bool isAmong(std::span<const PerkAt> perks, int attribute, int perk) {
    return std::ranges::any_of(
        perks, [&](const PerkAt& p) { return p.attribute == attribute && p.perk == perk; });
}

// Only the perks bound to a time of day write one, as in 6:00; every other effect words its
// times without the ASCII colon.
TEST(EffectTableTest, AsciiColonOnlyInTheTimesOfTheTimedPerks) {
    // The six perks whose effects name a time of day.
    constexpr PerkAt kTimedPerks[] = {{P, 15}, {P, 28}, {E, 15}, {E, 20}, {E, 28}, {E, 29}};
    for (int a = 0; a < catalog::kAttributeCount; ++a) {
        for (std::size_t i = 0; i < catalog::kPerkLists[a].size(); ++i) {
            const int perk = static_cast<int>(i);
            const std::string_view line = lineOf(a, i);
            SCOPED_TRACE(where(a, perk) + " " + std::string(line));
            if (isAmong(kTimedPerks, a, perk)) {
                // Timed perks must have an ASCII colon after the name part. Every other perk must
                // have none anywhere in the line.
                EXPECT_GT(countOf(effectOf(line), ":"), 0);
            } else {
                EXPECT_EQ(countOf(line, ":"), 0);
            }
            for (std::size_t at = line.find(':'); at != std::string_view::npos;
                 at = line.find(':', at + 1)) {
                // A colon counts as a time only with a digit before it and two digits after it, as
                // in "6:00". The position checks keep each index inside the line.
                const bool inTime = at > 0 && isDigit(line[at - 1]) && at + 2 < line.size() &&
                                    isDigit(line[at + 1]) && isDigit(line[at + 2]);
                EXPECT_TRUE(inTime) << "ASCII colon at byte " << at;
            }
        }
    }
}

// Each thing the effects name has one wording, the planner's own (mutations are 突变, as on the
// mutations page): the wording that must not appear, then the one the table uses.
TEST(EffectTableTest, EachThingHasOneWording) {
    struct Term {
        std::string_view wrong;
        std::string_view right;
    };
    // Only the wrong wording is searched for; the right one appears only in the failure message.
    constexpr Term kTerms[] = {
        {"技能点", "Perk点"},
        {"伤害抗性和能量抗性", "伤害和能量抗性"},
        {"能量伤害抗性", "能量抗性"},
        {"毒素伤害抗性", "毒素抗性"},
        {"致残", "残废"},
        {"换弹", "装填"},
        {"染病", "感染疾病"},
        {"变异", "突变"},
    };
    for (int a = 0; a < catalog::kAttributeCount; ++a) {
        for (std::size_t i = 0; i < catalog::kPerkLists[a].size(); ++i) {
            const std::string_view line = lineOf(a, i);
            for (const Term& term : kTerms) {
                EXPECT_EQ(line.find(term.wrong), std::string_view::npos)
                    << where(a, static_cast<int>(i)) << " " << line << ": says " << term.wrong
                    << " for " << term.right;
            }
        }
    }
}

// The effect with its values taken out: "10/20%" and "15/30/45%" leave the same words.
std::string wordingOf(std::string_view effect) {
    std::string wording;
    for (char c : effect) {
        // Digits, '/' and '.' are all dropped. "0.5/1/1.5秒" and "1/2/3秒" therefore both leave "秒",
        // and a word pair such as "缓慢/快速" also loses its slash.
        if (!isDigit(c) && c != '/' && c != '.') wording += c;
    }
    return wording;
}

// The ranks of one skill (the base perk and its expert and master perks, 双枪侠 being the
// base of the 枪手 perks) may share an effect; two other perks never say the same thing with
// other values.
TEST(EffectTableTest, OnlyRanksOfOneSkillShareAnEffect) {
    using Family = std::array<PerkAt, 3>;
    // Each family holds a base perk and its two higher ranks; for example S0, S11 and S27 are the
    // 角斗士 family checked further down.
    constexpr Family kFamilies[] = {
        {{{S, 0}, {S, 11}, {S, 27}}},  {{{S, 3}, {S, 15}, {S, 29}}}, {{{S, 5}, {S, 14}, {S, 28}}},
        {{{S, 18}, {S, 25}, {S, 30}}}, {{{P, 3}, {P, 12}, {P, 25}}}, {{{P, 5}, {P, 13}, {P, 26}}},
        {{{P, 9}, {P, 16}, {P, 27}}},  {{{I, 1}, {I, 11}, {I, 16}}}, {{{I, 10}, {I, 13}, {I, 18}}},
        {{{A, 4}, {A, 15}, {A, 24}}},  {{{A, 8}, {A, 16}, {A, 25}}},
    };
    // True only when one family holds both perks. A perk that shares a wording with itself is
    // never compared, since y starts after x.
    const auto sameFamily = [&](const PerkAt& x, const PerkAt& y) {
        return std::ranges::any_of(kFamilies, [&](const Family& f) {
            return isAmong(f, x.attribute, x.perk) && isAmong(f, y.attribute, y.perk);
        });
    };
    struct Worded {
        PerkAt at;
        std::string wording;
    };
    std::vector<Worded> perks;
    for (int a = 0; a < catalog::kAttributeCount; ++a) {
        for (std::size_t i = 0; i < catalog::kPerkLists[a].size(); ++i) {
            perks.push_back({{a, static_cast<int>(i)}, wordingOf(effectOf(lineOf(a, i)))});
        }
    }
    for (std::size_t x = 0; x < perks.size(); ++x) {
        // Compares every unordered pair of the 204 perks once.
        for (std::size_t y = x + 1; y < perks.size(); ++y) {
            if (perks[x].wording == perks[y].wording) {
                EXPECT_TRUE(sameFamily(perks[x].at, perks[y].at))
                    << where(perks[x].at.attribute, perks[x].at.perk) << " and "
                    << where(perks[y].at.attribute, perks[y].at.perk) << ": " << perks[x].wording;
            }
        }
    }
}

TEST(EffectTableTest, LineNamesFollowTheCatalogueExceptTheRenamedPerks) {
    for (const effect_names::Rename& rename : effect_names::kRenames) {
        // Confirms that each rename entry still points at the perk it names. An index that has
        // shifted fails here instead of silently renaming a different perk.
        EXPECT_EQ(catalog::perkAt(rename.attribute, rename.perk).name, rename.listName)
            << where(rename.attribute, rename.perk);
    }
    for (int a = 0; a < catalog::kAttributeCount; ++a) {
        for (std::size_t i = 0; i < catalog::kPerkLists[a].size(); ++i) {
            const int perk = static_cast<int>(i);
            // Every line's name is either its renamed form or the catalogue name, taken from
            // effectNameOf.
            EXPECT_EQ(nameOf(lineOf(a, i)), effect_names::effectNameOf(a, perk)) << where(a, perk);
        }
    }
}

TEST(EffectTableTest, GladiatorRanksShareOneEffect) {
    const std::string_view effect = effectOf(lineOf(S, 0));
    EXPECT_EQ(effect, "现在你的单手近战武器造成伤害+10/15/20%的伤害");
    EXPECT_EQ(effectOf(lineOf(S, 11)), effect);
    EXPECT_EQ(effectOf(lineOf(S, 27)), effect);
}

TEST(EffectTableTest, FixedLinesStandAsWritten) {
    struct Fixed {
        int attribute;
        int row;
        std::string_view text;
    };
    // Rows index the table directly, so a perk line sits at twice its perk index: S 32 is perk 16
    // (强背) and P 56 is perk 28.
    constexpr Fixed kFixed[] = {
        {S, 0, "角斗士：现在你的单手近战武器造成伤害+10/15/20%的伤害"},
        {S, 32, "强背：增加10/20/30/40负重"},
        {P, 30, "夜猫子：在下午6:00到早上6:00之间增加1/2/3力量和1/2/3感知"},
        {P, 34, "觉察力：你可以在VAST中查看目标的伤害抗性信息"},
        {P, 56, "夜行动物：在下午6:00到早上6:00之间潜行时获得夜视功能"},
        {E, 30, "太阳能充电：在上午6:00到下午6:00之间获得+1/2/3的力量与耐力"},
        {E, 40, "夜间坚韧：在下午6:00到早上6:00之间获得+20/40最大生命值"},
        {E, 50, "品酒家：你没有机会对酒精上瘾"},
        {E, 56, "古铜色皮肤：在早上6:00到下午6:00之间缓慢/快速恢复辐射损伤"},
        {E, 58, "光合作用：在早上6:00到下午6:00之间缓慢/快速恢复生命值"},
        {E, 60, "赋命者：最大生命值增加15/30/45"},
        {C, 4, "独行侠：单独冒险时，所受的伤害减少10/15/20%同时行动点的恢复速度增加10/20/30%"},
        {C, 6,
         "保镖：除了你自己之外，每位队友将使你获得6/8/10/12点伤害&能量抗性（最多18/24/30/36）"},
        {C, 14, "充满魅力：除你以外的每一位队友为你提供1/2魅力"},
        {C, 16, "军医：现在治疗针和消辐宁的药效变得更快了"},
        {C, 26, "派对男/女孩：酒精的影响变为两倍/三倍"},
    };
    for (const Fixed& f : kFixed) {
        EXPECT_EQ(effects::effectRow(f.attribute, f.row), f.text)
            << kLetters[f.attribute] << " row " << f.row;
    }
    // The 保镖 line must keep the ASCII '&' between its two kinds of resistance.
    EXPECT_NE(effects::effectRow(C, 6).find('&'), std::string_view::npos);
}

// The lengths of the runs of numbers joined by "/" in `text`: "+10/15/20%" is a run of 3,
// the 6 of "6:00" a run of 1.
std::vector<int> numberRuns(std::string_view text) {
    std::vector<int> runs;
    std::size_t at = 0;
    // Consumes the digits and then a fractional part, but only when a digit follows the '.'. A
    // sentence-ending dot is therefore left alone.
    const auto skipNumber = [&] {
        while (at < text.size() && isDigit(text[at])) ++at;
        if (at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1])) {
            ++at;
            while (at < text.size() && isDigit(text[at])) ++at;
        }
    };
    while (at < text.size()) {
        if (!isDigit(text[at])) {
            ++at;
            continue;
        }
        int run = 1;
        skipNumber();
        // The run goes on only while a '/' is followed by a digit. Words joined by '/', as in
        // "缓慢/快速", never start or extend a run.
        while (at + 1 < text.size() && text[at] == '/' && isDigit(text[at + 1])) {
            ++at;
            skipNumber();
            ++run;
        }
        runs.push_back(run);
    }
    return runs;
}

TEST(EffectTableTest, RankValuesFitTheMaximumRank) {
    for (int a = 0; a < catalog::kAttributeCount; ++a) {
        const auto perks = catalog::kPerkLists[a];
        for (std::size_t i = 0; i < perks.size(); ++i) {
            const std::string_view effect = effectOf(lineOf(a, i));
            const int maxRank = perks[i].maxRank;
            SCOPED_TRACE(where(a, static_cast<int>(i)) + " max rank " + std::to_string(maxRank) +
                         " " + std::string(effect));
            const int slashes = countOf(effect, "/");
            // A perk with one rank can list only one value, so its effect must have no '/'.
            if (maxRank == 1) {
                EXPECT_EQ(slashes, 0);
                continue;
            }
            // Each "/"-joined series names every rank once.
            EXPECT_GT(slashes, 0);
            // Each series holds maxRank − 1 slashes, so the total must be a multiple of that. For
            // example, two series of 1/2/3 at maximum rank 3 give 4 slashes, and 4 % 2 = 0.
            EXPECT_EQ(slashes % (maxRank - 1), 0);
            for (int run : numberRuns(effect)) {
                // Runs of length 1, such as the 6 of a time or a value shared by every rank, are
                // not rank series and are skipped.
                if (run > 1) {
                    EXPECT_EQ(run, maxRank);
                }
            }
        }
    }
}

TEST(EffectTableTest, NumberRunsAreCounted) {
    EXPECT_EQ(numberRuns("伤害+10/15/20%"), (std::vector<int>{3}));
    EXPECT_EQ(numberRuns("下午6:00增加1/2/3力量"), (std::vector<int>{1, 1, 3}));
    // The decimals 0.5 and 1.5 each count as one number, giving runs of 3 and then 4.
    EXPECT_EQ(numberRuns("0.5/1/1.5秒，最多18/24/30/36"), (std::vector<int>{3, 4}));
    EXPECT_EQ(numberRuns("缓慢/快速"), (std::vector<int>{}));
}

}  // namespace
