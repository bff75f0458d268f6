#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "catalog/fields.h"

namespace catalog {

// One change that a perk rank or a mutation makes to a number of the attribute panel.
struct FieldChange {
    Field field;
    int amount;
};

// One perk of an attribute's list; its position in the list is its identity.
struct Perk {
    int maxRank;  // 1 to 5
    std::string_view name;
    // The perk's line in the effect table: its name as that table words it, "：" and the
    // effect, the values of successive ranks joined by "/".
    std::string_view effectLine;
    // The points of its first ranks where they cost more than one; every later rank costs 1.
    std::span<const int> leadingRankCosts = {};
    // What each rank changes besides the perk's own row, in order.
    std::span<const FieldChange> rankChanges = {};
};

// The perks of each attribute (S to L), in the order the lists show them.
extern const std::array<std::span<const Perk>, kAttributeCount> kPerkLists;

inline const Perk& perkAt(int attribute, int position) {
    return kPerkLists[attribute][position];
}

// The text of a perk row at a rank: the rank digit, "/", the maximum rank, the name.
std::string perkItemText(const Perk& perk, int rank);

// Points that rank `rank` (1 to the maximum) of the perk costs.
int rankCost(const Perk& perk, int rank);

}  // namespace catalog
