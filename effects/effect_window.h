#pragma once

#include <QWidget>
#include <array>

#include "catalog/fields.h"

class QListWidget;
class QRadioButton;

namespace effects {

// The window that shows every perk's effect text, one attribute's list at a time.
class EffectWindow : public QWidget {
    Q_OBJECT
  public:
    explicit EffectWindow(QWidget* parent = nullptr);

  private:
    void showList(int attribute);

    std::array<QRadioButton*, catalog::kAttributeCount> selectors_{};
    std::array<QListWidget*, catalog::kAttributeCount> lists_{};
};

}  // namespace effects
