/*
 * Draws the scaled model of the roaming window and passes on its mouse input. RoamArea keeps its
 * grid lines in twips and converts between twips and its own pixels, with the frame width as
 * offset. RoamPiece is a child widget on top of it that paints itself and turns mouse events into
 * signals.
 */
#include "roam_area.h"

#include "ui/twips.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {

RoamArea::RoamArea(QWidget* parent) : PanelFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFixedSize(twips(kRoamAreaWidth), twips(kRoamAreaHeight));
}

void RoamArea::drawGrid(int columns, int rows)
{
    lines_ = roamGridLines(columns, rows);
    update();
}

QPoint RoamArea::toTwips(const QPointF& pixels) const
{
    const double border = frameWidth();
    return {static_cast<int>(std::lround((pixels.x() - border) * kTwipsPerPixel)),
            static_cast<int>(std::lround((pixels.y() - border) * kTwipsPerPixel))};
}

// Rounds both edges and takes the difference, so boxes that share an edge meet without a gap:
// leaving the border aside, a left of 10.4 pixels and a width of 10.4 give edges 10 and 21, hence
// width 11. A tiny box still gets 1 pixel.
QRect RoamArea::pixelRect(const RoamBox& box) const
{
    const auto px = [this](int t) {
        return frameWidth() + static_cast<int>(std::lround(t / double(kTwipsPerPixel)));
    };
    const int left = px(box.Left), top = px(box.Top);
    return {left, top, std::max(1, px(box.Left + box.Width) - left),
            std::max(1, px(box.Top + box.Height) - top)};
}

void RoamArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inner = contentsRect();
    p.fillRect(inner, Qt::white);
    p.save();
    // The grid is drawn to the area's outer size, which reaches past the inner rectangle, so the
    // clip keeps it off the frame.
    p.setClipRect(inner);
    p.setPen(QPen(kRoamGridColour, 1, Qt::DotLine));
    const double border = frameWidth();
    const double h = border + kRoamAreaHeight / double(kTwipsPerPixel);
    const double w = border + kRoamAreaWidth / double(kTwipsPerPixel);
    for (double x : lines_.xs) {
        const double at = border + x / kTwipsPerPixel;
        p.drawLine(QLineF(at, border, at, h));
    }
    for (double y : lines_.ys) {
        const double at = border + y / kTwipsPerPixel;
        p.drawLine(QLineF(border, at, w, at));
    }
    // Lifts the clip, which would otherwise hide the frame drawn next.
    p.restore();
    drawFrame(&p);
}

RoamPiece::RoamPiece(RoamPart part, RoamArea* area) : QWidget(area), part_(part)
{
    static constexpr const char* kNames[] = {"Image1", "Image2", "Image3", "Image4"};
    static constexpr Qt::CursorShape kCursors[] = {Qt::SizeAllCursor, Qt::SizeHorCursor, Qt::SizeVerCursor,
                                                   Qt::SizeFDiagCursor};
    // Both tables are indexed by the value of RoamPart, so their order must follow the enum.
    const int i = static_cast<int>(part);
    setObjectName(QLatin1String(kNames[i]));
    setCursor(kCursors[i]);
}

void RoamPiece::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (part_ == RoamPart::Window) {
        QLinearGradient fill(r.topLeft(), r.bottomRight());
        fill.setColorAt(0.0, QColor(70, 110, 190));
        fill.setColorAt(1.0, QColor(170, 200, 240));
        p.fillRect(r, fill);
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        p.fillRect(r, QColor(40, 40, 40, 150));
    }
}

void RoamPiece::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A global position stays steady when the piece itself moves under the cursor; a local one
    // would shift with it.
    emit pressed(event->button(), event->globalPosition());
}

void RoamPiece::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit moved(event->globalPosition());
}

void RoamPiece::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit released(event->globalPosition());
}

} // namespace velmora
