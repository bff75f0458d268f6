#include "planner/perk_row_delegate.h"

#include <QApplication>
#include <QPainter>

namespace planner {

const QStaticText& PerkRowDelegate::laidOut(const QString& text, const QFont& font) const {
    if (font != font_) {
        texts_.clear();
        font_ = font;
    }
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        QStaticText prepared(text);
        prepared.setTextFormat(Qt::PlainText);
        prepared.prepare(QTransform(), font);
        found = texts_.insert(text, prepared);
    }
    return *found;
}

void PerkRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QString text = row.text;
    row.text.clear();
    const QWidget* widget = row.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The background, the selection and the focus frame, as the style draws them.
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

    const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (row.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role =
        (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QStaticText& prepared = laidOut(text, row.font);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QPointF topLeft(row.rect.left() + margin,
                          row.rect.top() + (row.rect.height() - prepared.size().height()) / 2);
    painter->save();
    painter->setPen(row.palette.color(group, role));
    painter->setFont(row.font);
    painter->drawStaticText(topLeft, prepared);
    painter->restore();
}

}  // namespace planner
