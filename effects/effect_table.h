#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalog/fields.h"

namespace effects {

// The effect line of every perk, by attribute (S to L) and perk position.
extern const std::array<std::span<const std::string_view>, catalog::kAttributeCount>
    kPerkEffectLines;

// The rows of the effect window's list of an attribute: perk i stands at row 2·i with an
// empty row after it, and the P list ends with one more empty row.
int effectRowCount(int attribute);

// The text of a row of that list; empty for the separating rows and for rows outside it.
std::string_view effectRow(int attribute, int row);

}  // namespace effects
