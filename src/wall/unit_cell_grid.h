#pragma once

// A grid of unit cells drawn by one widget, shared by the wall grid of the main window and the
// connection grid of the matrix settings window. Each cell keeps what was last printed into it
// and its back colour, as a picture box would, until it is repainted.
//
// The grid takes the focus; its current cell carries a focus frame, and assistive tools see the
// cells as a table (unit_grid_accessible.h).

#include <QColor>
#include <QWidget>

#include <vector>

class QKeyEvent;

namespace velmora {

// The highlight of a selected cell (0xFF8080 as the system writes it).
inline const QColor kSelectedCellColour(128, 128, 255);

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

    // The cell the keyboard works on, 0 when there is none.
    virtual int currentUnit() const { return 0; }
    // Whether the unit counts as selected; by default, whether its cell shows the highlight.
    virtual bool isUnitSelected(int unit) const;
    // What a screen reader calls the cell: by default its caption as printed.
    virtual QString accessibleCellName(int unit) const;

protected:
    // What a key asks of the grid at its current cell: Step and Extend (an arrow, with Shift for
    // Extend) name the next cell, 0 at the edge of the wall; Activate (Return) and Menu (the menu
    // key, Shift+F10) name the current cell.
    struct KeyCommand {
        enum Kind { None, Step, Extend, Activate, Menu } kind = None;
        int unit = 0;
    };
    KeyCommand keyCommand(const QKeyEvent& event) const;
    // To be called once the selection or the current cell moved: the focus frame follows and
    // assistive tools hear of it.
    void cellStateChanged();

    // The keys the grid works with are its own, before any shortcut of its window.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveFocusFrame();
    // Tells assistive tools which cell has the focus.
    void announceCurrentCell();

    int columns_ = 1;
    int rows_ = 1;
    std::vector<QColor> back_;  // 1..N
    std::vector<QString> text_; // 1..N
    int framed_ = 0;            // the cell that shows the focus frame, 0 when none
};

} // namespace velmora
