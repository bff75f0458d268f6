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
    // The background and the selection, as the style draws them; the focus frame comes last,
    // over the text, as the style draws it too.
    const bool focused = row.state & QStyle::State_HasFocus;
    row.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

    const bool enabled = row.state & QStyle::State_Enabled;
    const bool selected = row.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !enabled                             ? QPalette::Disabled
                                       : (row.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QStaticText& prepared = laidOut(text, row.font);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QPointF topLeft(row.rect.left() + margin,
                          row.rect.top() + (row.rect.height() - prepared.size().height()) / 2);
    painter->save();
    painter->setPen(
        row.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(row.font);
    painter->drawStaticText(topLeft, prepared);
    painter->restore();

    if (focused) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(row);
        frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &row, widget);
        frame.state |=
            QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        frame.backgroundColor =
            row.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                              selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
    }
}

}  // namespace planner
