/*
 * Formats a perk's list row and gives the cost of each rank.
 */
#include "catalog/perks.h"

namespace catalog {

std::string perkItemText(const Perk& perk, int rank) {
    std::string text;
    text += static_cast<char>('0' + rank);
    text += '/';
    text += static_cast<char>('0' + perk.maxRank);
    text += perk.name;
    return text;
}

int rankCost(const Perk& perk, int rank) {
    const auto leading = static_cast<int>(perk.leadingRankCosts.size());
    // Rank 1 reads index 0. With leading costs {3, 2}, rank 2 costs 2 and rank 3 costs 1.
    return rank <= leading ? perk.leadingRankCosts[rank - 1] : 1;
}

}  // namespace catalog
