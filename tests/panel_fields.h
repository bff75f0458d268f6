#pragma once

// The numbers of the attribute panel that attribute points, perk ranks and mutations move,
// and the names of the labels that show them: the tests' one spelling of that grid.

#include <array>
#include <string>
#include <vector>

namespace panel {

inline constexpr int kAttributeCount = 7;
inline constexpr int S = 0, P = 1, E = 2, C = 3, I = 4, A = 5, L = 6;

// The derived values, in the panel's order.
inline constexpr int kStatCount = 3;
inline constexpr int kCarryWeight = 0, kHitPoints = 1, kActionPoints = 2;

// The bonus columns, numbered as the label names number them. The derived values have no
// Permanent column.
inline constexpr int kPermanent = 1, kDay = 2, kNight = 3, kGrouped = 4;

// The fields, by index: the 28 attribute bonuses (S Permanent first, L Grouped last), the
// three derived values, then their 9 bonuses (carry weight Day first, action points Grouped
// last).
inline constexpr int kFieldCount = 40;

constexpr int attributeBonus(int attribute, int column) {
    return attribute * 4 + column - 1;
}
constexpr int derivedValue(int stat) {
    return 28 + stat;
}
constexpr int derivedBonus(int stat, int column) {
    return 31 + stat * 3 + column - kDay;
}

// Where a field stands in the grid.
struct Place {
    enum class Kind { AttributeBonus, DerivedValue, DerivedBonus };
    Kind kind;
    int index;   // the attribute, or the derived value
    int column;  // kPermanent to kGrouped; kPermanent for a derived value itself
};

constexpr Place placeOf(int field) {
    if (field < derivedValue(0)) return {Place::Kind::AttributeBonus, field / 4, field % 4 + 1};
    if (field < derivedBonus(0, kDay)) {
        return {Place::Kind::DerivedValue, field - derivedValue(0), kPermanent};
    }
    const int bonus = field - derivedBonus(0, kDay);
    return {Place::Kind::DerivedBonus, bonus / 3, bonus % 3 + kDay};
}

// Bonuses are shown signed ("+0", "-4"), the derived values plainly ("155").
constexpr bool isBonus(int field) {
    return placeOf(field).kind != Place::Kind::DerivedValue;
}

static_assert(
    [] {
        int bonuses = 0;
        for (int field = 0; field < kFieldCount; ++field) bonuses += isBonus(field);
        return bonuses;
    }() == 28 + 9,
    "28 attribute bonuses and 9 derived-value bonuses");

// The label that shows a field: "Labels1" to "Labell4", "Labelfz", "Labelhp2" and so on.
inline std::string labelName(int field) {
    static constexpr std::array<char, kAttributeCount> kLetters = {'s', 'p', 'e', 'c',
                                                                   'i', 'a', 'l'};
    static constexpr std::array<const char*, kStatCount> kStats = {"fz", "hp", "ap"};
    const Place place = placeOf(field);
    if (place.kind == Place::Kind::AttributeBonus) {
        return std::string("Label") + kLetters[place.index] + std::to_string(place.column);
    }
    const std::string stat = std::string("Label") + kStats[place.index];
    if (place.kind == Place::Kind::DerivedValue) return stat;
    return stat + std::to_string(place.column);
}

// The names of every field's label, in field order.
inline std::vector<std::string> labelNames() {
    std::vector<std::string> names;
    for (int field = 0; field < kFieldCount; ++field) names.push_back(labelName(field));
    return names;
}

// The names of the 37 bonus labels, in field order.
inline std::vector<std::string> bonusLabelNames() {
    std::vector<std::string> names;
    for (int field = 0; field < kFieldCount; ++field) {
        if (isBonus(field)) names.push_back(labelName(field));
    }
    return names;
}

}  // namespace panel
