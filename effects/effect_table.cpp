/*
 * Builds the effect window's rows from the perk catalog: even rows hold a perk's effect line, odd
 * rows stay empty.
 */
#include "effects/effect_table.h"

#include "catalog/perks.h"

namespace effects {
namespace {

constexpr int kPerceptionList = 1;

}  // namespace

int effectRowCount(int attribute) {
    const int perkRows = static_cast<int>(catalog::kPerkLists[attribute].size()) * 2 - 1;
    return attribute == kPerceptionList ? perkRows + 1 : perkRows;
}

std::string_view effectRow(int attribute, int row) {
    if (attribute < 0 || attribute >= catalog::kAttributeCount) return {};
    // The P list's extra row has an odd index, so it also reads empty.
    if (row < 0 || row >= effectRowCount(attribute) || row % 2 != 0) return {};
    return catalog::perkAt(attribute, row / 2).effectLine;
}

}  // namespace effects
