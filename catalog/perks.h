#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/fields.h"

namespace catalog {

// One perk of an attribute's list; its position in the list is its identity.
struct PerkEntry {
    int maxRank;  // 1 to 5
    std::string_view name;
};

// The perks of each attribute (S to L), in the order the lists show them.
extern const std::array<std::span<const PerkEntry>, kAttributeCount> kPerkLists;

// The text of a perk row at a rank: the rank digit, "/", the maximum rank, the name.
std::string perkItemText(const PerkEntry& perk, int rank);

// One change that a perk rank or a mutation makes to a number of the attribute panel.
struct FieldChange {
    Field field;
    int amount;
};

// Points that rank `rank` (1 to the maximum) of perk `perk` of attribute `attribute` costs.
int perkRankCost(int attribute, int perk, int rank);

// The changes that each rank of a perk makes, in order; empty for most perks.
std::span<const FieldChange> perkSideEffects(int attribute, int perk);

}  // namespace catalog
