#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalog/perks.h"

namespace catalog {

inline constexpr int kMutationCount = 19;

// One mutation: its caption and the changes that switching it on makes, in order
// (switching it off takes them back).
struct Mutation {
    std::string_view caption;
    std::span<const FieldChange> changes;
};

extern const std::array<Mutation, kMutationCount> kMutations;

}  // namespace catalog
