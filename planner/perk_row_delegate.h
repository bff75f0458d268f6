#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace planner {

// Paints a perk list's rows like the style's own delegate, but keeps each row text laid out:
// a rank change repaints the whole list, and laying out every shown row's Chinese text anew
// each time would cost milliseconds.
class PerkRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    // The row texts laid out in `font_`; a change of font lays them out anew.
    mutable QFont font_;
    mutable QHash<QString, QStaticText> texts_;
};

}  // namespace planner
