#pragma once

namespace catalog {

inline constexpr int kAttributeCount = 7;
inline constexpr int kColumnCount = 4;
inline constexpr int kStatCount = 3;

// The four bonus columns of the attribute panel.
enum class Column { Permanent, Day, Night, Grouped };

// The derived values, in the panel's order.
enum class Stat { CarryWeight, HitPoints, ActionPoints };

// A number of the attribute panel that perks and mutations move: an attribute bonus,
// a derived value, or a derived value's bonus (Day, Night or Grouped).
struct Field {
    enum class Kind { AttributeBonus, DerivedValue, DerivedBonus };
    Kind kind;
    int index;  // attribute index 0..6, or the Stat
    Column column;

    // Bonus labels are shown signed ("+0", "-4"); derived values plainly.
    constexpr bool isBonus() const { return kind != Kind::DerivedValue; }
    constexpr bool operator==(const Field&) const = default;
};

constexpr Field attributeBonus(int attribute, Column column) {
    return {Field::Kind::AttributeBonus, attribute, column};
}
constexpr Field derivedValue(Stat stat) {
    return {Field::Kind::DerivedValue, static_cast<int>(stat), Column::Permanent};
}
constexpr Field derivedBonus(Stat stat, Column column) {
    return {Field::Kind::DerivedBonus, static_cast<int>(stat), column};
}

}  // namespace catalog
