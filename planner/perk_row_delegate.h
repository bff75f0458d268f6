#pragma once

#include <QStyledItemDelegate>

namespace planner {

// Paints a perk list's rows like the style's own delegate, but with each row text laid out
// once a run and kept: a rank change repaints the whole list, and laying out every shown
// row's Chinese text anew each time would cost milliseconds.
class PerkRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace planner
