#pragma once

#include <QPushButton>

namespace planner {

// The button that names the author, the testers and the live-stream room, and gives the
// address that a click opens.
class CreditsButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CreditsButton(QWidget* parent);

    // Sets the caption for the button's present width, the address shortened in the middle
    // when it would not fit.
    void showAddress(const QString& streamPageAddress);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace planner
