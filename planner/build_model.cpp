/*
 * Holds one build's numbers and applies its rules. An attribute step moves a point between the
 * pool and the attribute, gives or takes one of that attribute's free perk points and shifts the
 * attribute's derived value. Perk ranks spend and refund those free points, and ranks and
 * mutations add or subtract their field changes through apply, so the same call with the opposite
 * sign undoes them. Every field read or write goes through fieldOf, which maps a Field to its
 * array cell. The rank buttons act only on the perk selected in that column, and the info panel is
 * refreshed after each selection and each rank attempt.
 */
#include "planner/build_model.h"

#include "catalog/attributes.h"
#include "catalog/perks.h"

namespace planner {

using catalog::Field;

namespace {

constexpr const char* kMaxRankReached = "已到达最高等级";

}  // namespace

// A template so that one body serves both the const fieldValue and the mutating apply; index picks
// the row, and column is used only by the bonus kinds.
template <typename Model>
auto& BuildModel::fieldOf(Model& model, Field f) {
    const int column = static_cast<int>(f.column);
    switch (f.kind) {
    case Field::Kind::AttributeBonus:
        return model.attributeBonus_[f.index][column];
    case Field::Kind::DerivedValue:
        return model.derived_[f.index];
    case Field::Kind::DerivedBonus:
        // DerivedBonus leaves the switch and reaches the return below.
        break;
    }
    return model.derivedBonus_[f.index][column];
}

BuildModel::BuildModel()
    : pool_(catalog::kStartingAttributePoints), derived_(catalog::kStartDerivedValues) {
    // Every attribute starts at the minimum, the pool full and each attribute with the same free
    // perk points.
    values_.fill(catalog::kMinAttributeValue);
    freePerkPoints_.fill(catalog::kStartFreePerkPoints);
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        ranks_[attribute].assign(catalog::kPerkLists[attribute].size(), 0);
    }
}

bool BuildModel::stepAttributeUp(int attribute) {
    // Refused at the maximum or with an empty pool; otherwise one pool point becomes one attribute
    // point and one free perk point.
    if (values_[attribute] == catalog::kMaxAttributeValue || pool_ == 0) return false;
    ++values_[attribute];
    --pool_;
    ++freePerkPoints_[attribute];
    moveDerivedValue(attribute, +1);
    return true;
}

bool BuildModel::stepAttributeDown(int attribute) {
    // Refused when the attribute has no free perk points left, so points already spent on ranks
    // stay spent until a rank is removed.
    if (values_[attribute] == catalog::kMinAttributeValue || freePerkPoints_[attribute] == 0) {
        return false;
    }
    --values_[attribute];
    ++pool_;
    --freePerkPoints_[attribute];
    moveDerivedValue(attribute, -1);
    return true;
}

void BuildModel::selectPerk(int attribute, int perk) {
    selected_[attribute] = perk;
    // The effect text changes on every selection, even when no rank changes.
    panel_.effectText = catalog::perkAt(attribute, perk).effectLine;
    refreshPanel(attribute, perk);
}

bool BuildModel::removePerkRank(int attribute) {
    // Both no selection and rank 0 give 0, so either case refuses.
    if (selectedPerkRank(attribute) == 0) return false;
    const int perk = *selected_[attribute];
    int& rank = ranks_[attribute][perk];
    const catalog::Perk& info = catalog::perkAt(attribute, perk);
    // Refunds the cost of the rank being removed, read before the decrement: removing rank 2
    // refunds rankCost(info, 2).
    freePerkPoints_[attribute] += catalog::rankCost(info, rank);
    --rank;
    apply(info.rankChanges, -1);
    refreshPanel(attribute, perk);
    return true;
}

bool BuildModel::addPerkRank(int attribute) {
    if (!selected_[attribute]) return false;
    const int perk = *selected_[attribute];
    int& rank = ranks_[attribute][perk];
    const catalog::Perk& info = catalog::perkAt(attribute, perk);
    // The cost of the next rank: at rank 1 it is rankCost(info, 2).
    const int cost = catalog::rankCost(info, rank + 1);
    const bool bought = rank < info.maxRank && freePerkPoints_[attribute] >= cost;
    if (bought) {
        freePerkPoints_[attribute] -= cost;
        ++rank;
        apply(info.rankChanges, +1);
    }
    // Refreshed even when the purchase is refused, so the panel shows this perk either way.
    refreshPanel(attribute, perk);
    return bought;
}

void BuildModel::setMutation(int mutation, bool on) {
    // Setting a mutation to the state it already has does nothing, so its changes are never
    // applied twice.
    if (mutations_[mutation] == on) return;
    mutations_[mutation] = on;
    apply(catalog::kMutations[mutation].changes, on ? +1 : -1);
}

int BuildModel::fieldValue(Field f) const {
    return fieldOf(*this, f);
}

int BuildModel::selectedPerkRank(int attribute) const {
    return selected_[attribute] ? ranks_[attribute][*selected_[attribute]] : 0;
}

std::string BuildModel::attributeValueText(int attribute) const {
    return std::to_string(values_[attribute]);
}

std::string BuildModel::remainingPointsText() const {
    return std::to_string(pool_);
}

std::string BuildModel::freePerkPointsText(int attribute) const {
    return std::to_string(freePerkPoints_[attribute]);
}

std::string BuildModel::fieldText(Field f) const {
    return f.isBonus() ? signedBonusText(fieldValue(f)) : std::to_string(fieldValue(f));
}

std::string BuildModel::selectedPerkRankText(int attribute) const {
    return std::to_string(selectedPerkRank(attribute));
}

std::string BuildModel::perkRowText(int attribute, int perk) const {
    return catalog::perkItemText(catalog::perkAt(attribute, perk), ranks_[attribute][perk]);
}

std::vector<std::string> BuildModel::summaryLines() const {
    std::vector<std::string> lines;
    const auto addEntry = [&lines](std::string entry) {
        lines.push_back(std::move(entry));
        lines.emplace_back();
    };
    for (int attribute = 0; attribute < catalog::kAttributeCount; ++attribute) {
        for (int perk = 0; perk < static_cast<int>(ranks_[attribute].size()); ++perk) {
            if (ranks_[attribute][perk] == 0) continue;
            // The first three bytes of the perk's row text serve as the entry's head.
            const std::string head = perkRowText(attribute, perk).substr(0, 3);
            addEntry(head + std::string(catalog::perkAt(attribute, perk).effectLine));
        }
    }
    for (int mutation = 0; mutation < catalog::kMutationCount; ++mutation) {
        if (mutations_[mutation]) addEntry(std::string(catalog::kMutations[mutation].caption));
    }
    return lines;
}

std::string BuildModel::signedBonusText(int bonus) {
    std::string text = std::to_string(bonus);
    // 5 gives "+5", 0 gives "+0", and -3 stays "-3".
    if (bonus >= 0) text.insert(text.begin(), '+');
    return text;
}

void BuildModel::apply(std::span<const catalog::FieldChange> changes, int sign) {
    for (const catalog::FieldChange& change : changes) {
        // With sign -1, each field loses exactly what sign +1 added.
        fieldOf(*this, change.field) += sign * change.amount;
    }
}

void BuildModel::moveDerivedValue(int attribute, int points) {
    // Attributes without a derived rate change no derived value; otherwise the stat moves by
    // perPoint for each point stepped.
    if (const auto& rate = catalog::kAttributes[attribute].derived) {
        fieldOf(*this, catalog::derivedValue(rate->stat)) += points * rate->perPoint;
    }
}

void BuildModel::refreshPanel(int attribute, int perk) {
    const catalog::Perk& info = catalog::perkAt(attribute, perk);
    const int rank = ranks_[attribute][perk];
    panel_.rankCostShown = true;
    panel_.rankText = std::to_string(rank);
    // At the maximum rank, the cost shows the max-rank message instead of a number.
    panel_.costText =
        rank == info.maxRank ? kMaxRankReached : std::to_string(catalog::rankCost(info, rank + 1));
}

}  // namespace planner
