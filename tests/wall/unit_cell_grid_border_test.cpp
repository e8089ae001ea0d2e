#include "wall/unit_cell_grid.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The grid drawn at a screen scale, at a place in its window: at 1.5x a widget at an odd
// position starts half-way into a device pixel.
struct Drawn {
    QImage image;
    QRect grid; // the device pixels the grid covered
};

Drawn draw(UnitCellGrid& grid, double scale, QPoint at)
{
    const QColor background(Qt::red);
    QImage image(QSize(620, 460) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    {
        QPainter p(&image);
        grid.render(&p, at);
    }
    // The grid is opaque: every pixel it owns differs from the background.
    QRect covered;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                covered |= QRect(x, y, 1, 1);
    return {image, covered};
}

TEST(UnitCellGridBorder, TheOuterLinesAreDrawnAtEveryScale)
{
    UnitCellGrid grid;
    grid.resize(548, 379);
    grid.resetCells(3, 3);
    for (int u = 1; u <= 9; ++u)
        grid.paintCell(u, Qt::white, QString());
    for (double scale : {1.0, 1.25, 1.5, 2.0}) {
        for (QPoint at : {QPoint(0, 0), QPoint(9, 71), QPoint(10, 10)}) {
            const Drawn d = draw(grid, scale, at);
            ASSERT_FALSE(d.grid.isEmpty());
            const QRect& g = d.grid;
            auto black = [&](int x, int y) { return d.image.pixelColor(x, y) == QColor(Qt::black); };
            // Down the middle of the first cell and across it: the outer line at each end.
            for (int y : {g.top() + 40, g.center().y(), g.bottom() - 40}) {
                EXPECT_TRUE(black(g.left(), y))
                    << "left, scale " << scale << " at " << at.x() << "," << at.y();
                EXPECT_TRUE(black(g.right(), y)) << "right, scale " << scale << " at " << at.x();
            }
            for (int x : {g.left() + 40, g.center().x(), g.right() - 40}) {
                EXPECT_TRUE(black(x, g.top())) << "top, scale " << scale << " at " << at.x() << "," << at.y();
                EXPECT_TRUE(black(x, g.bottom())) << "bottom, scale " << scale << " at " << at.y();
            }
            // Inside a cell it is white.
            EXPECT_EQ(d.image.pixelColor(g.left() + 20, g.top() + 20), QColor(Qt::white)) << scale;
        }
    }
}

} // namespace
} // namespace velmora
