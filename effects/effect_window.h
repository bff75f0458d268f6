#pragma once

#include <QWidget>
#include <array>

#include "catalog/fields.h"

class QRadioButton;

namespace controls {
class ListBox;
}

namespace effects {

// The window that shows every perk's effect text, one attribute's list at a time.
class EffectWindow : public QWidget {
    Q_OBJECT
  public:
    explicit EffectWindow(QWidget* parent = nullptr);

  private:
    void showList(int attribute);

    std::array<QRadioButton*, catalog::kAttributeCount> selectors_{};
    std::array<controls::ListBox*, catalog::kAttributeCount> lists_{};
};

}  // namespace effects
