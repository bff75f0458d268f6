#pragma once

#include <string_view>

namespace effects {

// The rows of the effect window's list of an attribute: each perk's effect line with an
// empty row after it, except after the last perk; the P list ends with one more empty row.
int effectRowCount(int attribute);

// The text of a row of that list; empty for the separating rows and for rows outside it.
std::string_view effectRow(int attribute, int row);

}  // namespace effects
