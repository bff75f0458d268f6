#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalog/fields.h"
#include "catalog/mutations.h"

namespace planner {

// What the perk information panel under the perk columns shows.
struct PerkInfoPanel {
    std::string effectText;  // the perk last clicked, in any column
    bool rankCostShown = false;
    // Rank and cost of the next rank of the perk of the last refresh, in any column.
    std::string rankText = "0";
    std::string costText = "0";
};

// The whole state of one build and every rule that changes it. Every change is relative,
// so the contributions of attribute points, perk ranks and mutations add up and undo
// exactly in any order. The texts the windows show are produced here.
class BuildModel {
  public:
    BuildModel();

    // Attribute panel. Each returns false when the step is refused.
    bool stepAttributeUp(int attribute);
    bool stepAttributeDown(int attribute);

    // Perk columns: a row selected in a column's list, its "-" and its "+".
    void selectPerk(int attribute, int perk);
    bool removePerkRank(int attribute);
    bool addPerkRank(int attribute);

    // Mutations page: a box switched on or off.
    void setMutation(int mutation, bool on);

    int attributeValue(int attribute) const { return values_[attribute]; }
    int remainingAttributePoints() const { return pool_; }
    int freePerkPoints(int attribute) const { return freePerkPoints_[attribute]; }
    int fieldValue(catalog::Field field) const;
    int perkRank(int attribute, int perk) const { return ranks_[attribute][perk]; }
    std::optional<int> selectedPerk(int attribute) const { return selected_[attribute]; }
    int selectedPerkRank(int attribute) const;
    bool mutationOn(int mutation) const { return mutations_[mutation]; }
    const PerkInfoPanel& perkInfoPanel() const { return panel_; }

    // Texts as the windows show them.
    std::string attributeValueText(int attribute) const;
    std::string remainingPointsText() const;
    std::string freePerkPointsText(int attribute) const;
    std::string fieldText(catalog::Field field) const;
    std::string selectedPerkRankText(int attribute) const;
    std::string perkRowText(int attribute, int perk) const;
    // The summary: each taken perk's rank head and effect line, then each mutation that
    // is on, every entry followed by an empty row.
    std::vector<std::string> summaryLines() const;

    // The text of a bonus: "+" before zero or more, the plain number when negative.
    static std::string signedBonusText(int bonus);

  private:
    template <typename Model>
    static auto& fieldOf(Model& model, catalog::Field field);
    void apply(std::span<const catalog::FieldChange> changes, int sign);
    void moveDerivedValue(int attribute, int points);
    void refreshPanel(int attribute, int perk);

    std::array<int, catalog::kAttributeCount> values_;
    int pool_;
    std::array<int, catalog::kAttributeCount> freePerkPoints_;
    std::array<int, catalog::kStatCount> derived_;
    std::array<std::array<int, catalog::kColumnCount>, catalog::kAttributeCount> attributeBonus_{};
    std::array<std::array<int, catalog::kColumnCount>, catalog::kStatCount> derivedBonus_{};
    std::array<std::vector<int>, catalog::kAttributeCount> ranks_;
    std::array<std::optional<int>, catalog::kAttributeCount> selected_;
    std::array<bool, catalog::kMutationCount> mutations_{};
    PerkInfoPanel panel_;
};

}  // namespace planner
