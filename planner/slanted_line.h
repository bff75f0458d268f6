#pragma once

#include <QWidget>

namespace planner {

// A "/" drawn across its rectangle, from the top-right to the bottom-left corner.
class SlantedLine : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace planner
