#include "planner/credits_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace planner {

CreditsButton::CreditsButton(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::UpArrowCursor);
}

void CreditsButton::showAddress(const QString& streamPageAddress) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int lineWidth =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    setText(QStringLiteral("作者：示例作者　测试：示例测试组　直播间：示例直播间\n") +
            fontMetrics().elidedText(streamPageAddress, Qt::ElideMiddle, lineWidth));
}

// The lines stand one under another at the pitch of the button's font. The style would set
// them at the taller pitch of the fallback font for Chinese, and two such lines would not
// fit the button's height.
void CreditsButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStringList lines = option.text.split('\n');
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int pitch = fontMetrics().height();
    QRect line(0, (height() - pitch * static_cast<int>(lines.size())) / 2, width(), pitch);
    for (const QString& text : lines) {
        painter.drawItemText(line, Qt::AlignCenter, palette(), isEnabled(), text,
                             QPalette::ButtonText);
        line.translate(0, pitch);
    }
}

}  // namespace planner
