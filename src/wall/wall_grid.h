#pragma once

// The wall as a grid of unit cells, drawn by one widget. Each cell keeps what was last printed
// into it and its back colour, as a picture box would, until it is repainted.

#include "state/shared_state.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

namespace velmora {

inline const QColor kSelectedCellColour(128, 128, 255);

class WallGrid : public QWidget {
    Q_OBJECT
public:
    explicit WallGrid(SharedState& state, QWidget* parent = nullptr);

    // The colour of a cell that is not highlighted; white unless set (custom unit colours).
    void setUnselectedColour(std::function<QColor(int unit)> colour)
    {
        unselectedColour_ = std::move(colour);
    }

    // Builds the cells for the wall size in effect: numbers only, every cell unselected.
    void rebuild();
    // Paints one cell and prints text into it.
    void paintCell(int unit, const QColor& back, const QString& text);
    // Every cell: highlighted inside the selection, else unselected; caption full or with the exception.
    void repaintSelection(bool fullCaptions);
    void SetSelectedSource(const QString& label);

    int cellCount() const { return static_cast<int>(back_.size()) - 1; }
    QRect cellRect(int unit) const;
    int unitAt(const QPoint& pos) const;
    QString cellText(int unit) const { return text_.at(unit); }
    QColor cellColour(int unit) const { return back_.at(unit); }
    QColor unselectedColour(int unit) const;

signals:
    void rightPressed(int unit);
    void doubleClicked(int unit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void dragOver(int unit);
    QString caption(int unit, bool full) const;

    SharedState& state_;
    std::function<QColor(int)> unselectedColour_;
    std::vector<QColor> back_;  // 1..N
    std::vector<QString> text_; // 1..N
    int dragging_ = 0;          // the unit the drag started on, 0 when none
    int lastDragUnit_ = 0;
};

} // namespace velmora
