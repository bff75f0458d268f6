/*
 * Paints each perk row in three layers. First the style draws the row's background and selection
 * with the text removed. Then the text is drawn from a QStaticText that laidOut keeps for each row
 * text. Last comes the focus frame, which was taken out of the state for the first layer and is
 * drawn over the text. The cache holds texts for one font at a time.
 */
#include "planner/perk_row_delegate.h"

#include <QApplication>
#include <QPainter>

namespace planner {
namespace {

// The focus frame of a row, as the style draws it over an item view's row.
void drawFocusFrame(QStyle* style, const QStyleOptionViewItem& row, QPainter* painter) {
    QStyleOptionFocusRect frame;
    // Copies only the base QStyleOption part of the row, such as its state, rect and palette.
    frame.QStyleOption::operator=(row);
    frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &row, row.widget);
    frame.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const bool enabled = row.state & QStyle::State_Enabled;
    const bool selected = row.state & QStyle::State_Selected;
    // The frame's background follows the row: an enabled selected row gives the Normal Highlight
    // colour, and a disabled unselected row the Disabled Window colour.
    frame.backgroundColor = row.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                              selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, row.widget);
}

}  // namespace

const QStaticText& PerkRowDelegate::laidOut(const QString& text, const QFont& font) const {
    // A different font empties the cache, as every stored layout belongs to the old font.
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
    // Emptied so that the style's CE_ItemViewItem paints no text under the cached one.
    row.text.clear();
    const QWidget* widget = row.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The background and the selection, as the style draws them; the focus frame comes last,
    // over the text, in the order of Qt's common style (QCommonStyle, which Fusion inherits)
    // for an item view's row.
    const bool focused = row.state & QStyle::State_HasFocus;
    // Kept aside so that the style draws no focus frame beneath the text.
    row.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

    const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (row.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role =
        (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QStaticText& prepared = laidOut(text, row.font);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // The text starts one pixel past the focus frame's horizontal margin and is centred
    // vertically: a 20-pixel row with 14-pixel text puts the text 3 pixels below the row's top.
    const QPointF topLeft(row.rect.left() + margin,
                          row.rect.top() + (row.rect.height() - prepared.size().height()) / 2);
    // Saved and restored so that the pen and font set here do not carry over to the next row
    // painted.
    painter->save();
    painter->setPen(row.palette.color(group, role));
    painter->setFont(row.font);
    painter->drawStaticText(topLeft, prepared);
    painter->restore();

    if (focused) drawFocusFrame(style, row, painter);
}

}  // namespace planner
