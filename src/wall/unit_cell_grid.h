#pragma once

// A grid of unit cells drawn by one widget, shared by the wall grid of the main window and the
// connection grid of the matrix settings window. Each cell keeps what was last printed into it
// and its back colour, as a picture box would, until it is repainted.

#include <QColor>
#include <QWidget>

#include <vector>

namespace velmora {

// Where edge i (0..count) of count cells over extent pixels lies. Drawing and hit-testing both
// use it, so a pixel always belongs to the cell it is drawn in.
constexpr int cellEdge(int i, int extent, int count)
{
    return count > 0 ? i * extent / count : 0;
}

// The cell (0..count-1) that pixel pos lies in, or -1 outside 0..extent-1.
int cellIndexAt(int pos, int extent, int count);

class UnitCellGrid : public QWidget {
    Q_OBJECT
public:
    explicit UnitCellGrid(QWidget* parent = nullptr);

    // Fresh cells for a wall of columns x rows: every cell white and empty.
    void resetCells(int columns, int rows);
    // Paints one cell and prints text into it.
    void paintCell(int unit, const QColor& back, const QString& text);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return static_cast<int>(back_.size()) - 1; }
    QRect cellRect(int unit) const;
    // The unit under the point, 0 when none.
    int unitAt(const QPoint& pos) const;
    QString cellText(int unit) const { return text_.at(unit); }
    QColor cellColour(int unit) const { return back_.at(unit); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int columns_ = 1;
    int rows_ = 1;
    std::vector<QColor> back_;  // 1..N
    std::vector<QString> text_; // 1..N
};

} // namespace velmora
