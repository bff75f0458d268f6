#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "catalog/fields.h"

namespace catalog {

inline constexpr int kMinAttributeValue = 1;
inline constexpr int kMaxAttributeValue = 15;
inline constexpr int kStartingAttributePoints = 49;
inline constexpr int kStartFreePerkPoints = 1;

// Carry weight, hit points and action points of a new build.
inline constexpr std::array<int, kStatCount> kStartDerivedValues = {155, 250, 105};

// A derived value that moves with an attribute, and by how much per point.
struct DerivedRate {
    Stat stat;
    int perPoint;
};

// One attribute: its letter, its caption, and the derived value that moves with it, if any.
struct AttributeInfo {
    char letter;
    std::string_view caption;
    std::optional<DerivedRate> derived;
};

inline constexpr std::array<AttributeInfo, kAttributeCount> kAttributes = {{
    {'S', "S 力量", DerivedRate{Stat::CarryWeight, 5}},
    {'P', "P 感知", std::nullopt},
    {'E', "E 耐力", DerivedRate{Stat::HitPoints, 5}},
    {'C', "C 魅力", std::nullopt},
    {'I', "I 智力", std::nullopt},
    {'A', "A 敏捷", DerivedRate{Stat::ActionPoints, 10}},
    {'L', "L 幸运", std::nullopt},
}};

}  // namespace catalog
