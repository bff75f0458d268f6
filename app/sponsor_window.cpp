/*
 * Builds the sponsor window: a fixed-size window holding one label whose pixmap is painted in
 * code, with a warm vertical gradient, a red heart, a bold title and a wrapped message.
 */
#include "app/sponsor_window.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "controls/twips.h"

namespace app {
namespace {

// The label is given exactly this size at the window's origin, so the picture is shown unscaled.
constexpr QSize kPictureSize(335, 406);

// Two mirrored cubic curves run from the bottom tip up to the top notch and back to the tip.
void drawHeart(QPainter& painter, QPointF centre, qreal size) {
    QPainterPath heart;
    heart.moveTo(centre.x(), centre.y() + size * 0.35);
    heart.cubicTo(centre.x() - size * 0.9, centre.y() - size * 0.3, centre.x() - size * 0.35,
                  centre.y() - size * 0.95, centre.x(), centre.y() - size * 0.4);
    heart.cubicTo(centre.x() + size * 0.35, centre.y() - size * 0.95, centre.x() + size * 0.9,
                  centre.y() - size * 0.3, centre.x(), centre.y() + size * 0.35);
    painter.fillPath(heart, QColor(214, 48, 49));
}

}  // namespace

SponsorWindow::SponsorWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("Form2");
    setWindowTitle("资助【Tamsel】");
    controls::makeFixedWindow(this, 5055, 6105);

    auto* label = new QLabel(this);
    label->setObjectName("Picture");
    label->setPixmap(QPixmap::fromImage(picture()));
    label->setGeometry(QRect(QPoint(0, 0), kPictureSize));
}

QImage SponsorWindow::picture() {
    // RGB888 has no alpha and its pixels start uninitialised, so the gradient must fill the whole
    // rectangle before anything else is drawn.
    QImage image(kPictureSize, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, kPictureSize.height());
    background.setColorAt(0, QColor(255, 244, 214));
    background.setColorAt(1, QColor(255, 214, 170));
    painter.fillRect(image.rect(), background);

    // Centred horizontally at x 167.5 with size 90, the tip falls at y 151.5 and the notch at y
    // 84, above the title band that starts at y 190.
    drawHeart(painter, QPointF(kPictureSize.width() / 2.0, 120), 90);

    painter.setPen(QColor(110, 40, 20));
    QFont title = painter.font();
    title.setPixelSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 190, kPictureSize.width(), 44), Qt::AlignCenter, "感谢您的支持");

    QFont body = painter.font();
    body.setPixelSize(16);
    body.setBold(false);
    painter.setFont(body);
    // The body box runs from x 24 to 311; the explicit line breaks set the lines, and word wrap
    // only splits a line that is still too wide.
    painter.drawText(QRect(24, 246, kPictureSize.width() - 48, 120),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     "如果这个加点模拟器帮到了你，\n欢迎赞助作者一杯咖啡。\n"
                     "你的每一份支持，\n都是我们继续更新的动力！");
    return image;
}

}  // namespace app
