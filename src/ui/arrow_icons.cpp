#include "arrow_icons.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <vector>

namespace velmora {

namespace {

constexpr int kArrowSize = 16; // the style's small icon size, in device-independent pixels

// A filled triangle pointing left, drawn at the given device pixel ratio.
QImage leftArrow(qreal ratio)
{
    QImage image(QSize(kArrowSize, kArrowSize) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{{4.0, 8.0}, {11.0, 3.0}, {11.0, 13.0}});
    return image;
}

// The pair at the application's ratio, and at 1 where that is higher. The right arrow is the
// mirror image of the left one, so the two match to the pixel.
ArrowIcons makeArrows()
{
    ArrowIcons icons;
    std::vector<qreal> ratios{1.0};
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0)
        ratios.push_back(qGuiApp->devicePixelRatio());
    for (qreal ratio : ratios) {
        const QImage left = leftArrow(ratio);
        QImage right = left.mirrored(true, false);
        right.setDevicePixelRatio(ratio);
        icons.left.addPixmap(QPixmap::fromImage(left));
        icons.right.addPixmap(QPixmap::fromImage(right));
    }
    return icons;
}

} // namespace

const ArrowIcons& arrowIcons()
{
    static bool made = false;
    static ArrowIcons icons;
    if (!made) {
        icons = makeArrows();
        made = true;
        // Pixmaps go with the application, not after it.
        qAddPostRoutine([] {
            icons = {};
            made = false;
        });
    }
    return icons;
}

} // namespace velmora
