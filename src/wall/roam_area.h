#pragma once

// The roaming window's scaled model of the selection: a bordered area that keeps the dotted grid
// last drawn on it, and the rectangle and handles that lie in it. They only draw and report the
// mouse; the roaming window decides what a press, a move or a release does.

#include "roam_geometry.h"
#include "ui/accessibility.h"

#include <QPointF>
#include <QWidget>

namespace velmora {

// Fore colour of the grid lines.
inline const QColor kRoamGridColour(255, 128, 128);

class RoamArea : public PanelFrame {
    Q_OBJECT
public:
    explicit RoamArea(QWidget* parent = nullptr);

    // Clears the area and draws the grid of columns x rows; it stays until the next drawing.
    void drawGrid(int columns, int rows);
    const RoamGridLines& gridLines() const { return lines_; }

    // Twips from the inner top-left corner, for a point in this widget's pixels, and back.
    QPoint toTwips(const QPointF& pixels) const;
    QRect pixelRect(const RoamBox& box) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoamGridLines lines_;
};

// The rectangle or one of its handles.
class RoamPiece : public QWidget {
    Q_OBJECT
public:
    RoamPiece(RoamPart part, RoamArea* area);

    RoamPart part() const { return part_; }

signals:
    void pressed(Qt::MouseButton button, QPointF global);
    void moved(QPointF global);
    void released(QPointF global);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    RoamPart part_;
};

} // namespace velmora
