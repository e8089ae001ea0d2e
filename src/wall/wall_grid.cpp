#include "wall_grid.h"

#include "unit_numbering.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

WallGrid::WallGrid(SharedState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

QColor WallGrid::unselectedColour(int unit) const
{
    return unselectedColour_ ? unselectedColour_(unit) : QColor(Qt::white);
}

QString WallGrid::caption(int unit, bool full) const
{
    return cellCaption(unit, state_.UnitSourceLabel[unit], state_.UnitMatrixLabel[unit], full);
}

void WallGrid::rebuild()
{
    const int n = state_.unitCount();
    if (static_cast<int>(state_.UnitSourceLabel.size()) != n + 1 ||
        static_cast<int>(state_.UnitMatrixLabel.size()) != n + 1)
        state_.resetUnitLabels(); // the label tables always match the cells
    back_.assign(n + 1, QColor(Qt::white));
    text_.assign(n + 1, QString());
    for (int u = 1; u <= n; ++u)
        paintCell(u, unselectedColour(u), QLatin1Char(' ') + QString::number(u));
    update();
}

void WallGrid::paintCell(int unit, const QColor& back, const QString& text)
{
    if (unit < 1 || unit >= static_cast<int>(back_.size()))
        return;
    if (back_[unit] == back && text_[unit] == text)
        return;
    back_[unit] = back;
    text_[unit] = text;
    update(cellRect(unit));
}

void WallGrid::repaintSelection(bool fullCaptions)
{
    const int h = state_.settings.Hnumber;
    for (int u = 1; u <= cellCount(); ++u) {
        const bool selected = state_.selection.contains(unitColumn(h, u), unitRow(h, u));
        paintCell(u, selected ? kSelectedCellColour : unselectedColour(u), caption(u, fullCaptions));
    }
}

void WallGrid::SetSelectedSource(const QString& label)
{
    const int h = state_.settings.Hnumber;
    const UnitSelection& sel = state_.selection;
    for (int row = sel.minRow(); row <= sel.maxRow(); ++row) {
        for (int col = sel.minCol(); col <= sel.maxCol(); ++col) {
            const int u = unitNumber(h, col, row);
            if (u < 1 || u > cellCount())
                continue;
            state_.UnitSourceLabel[u] = label;
            state_.UnitMatrixLabel[u].clear();
            paintCell(u, back_[u], cellCaption(u, label, QString(), false));
        }
    }
}

QRect WallGrid::cellRect(int unit) const
{
    const int h = state_.settings.Hnumber, v = state_.settings.Vnumber;
    const int c = unitColumn(h, unit) - 1, r = unitRow(h, unit) - 1;
    const int w = width(), ht = height();
    // Edges from the cumulative division so the cells tile the area exactly.
    const int left = c * w / h, right = (c + 1) * w / h;
    const int top = r * ht / v, bottom = (r + 1) * ht / v;
    return QRect(left, top, right - left, bottom - top);
}

int WallGrid::unitAt(const QPoint& pos) const
{
    const int h = state_.settings.Hnumber, v = state_.settings.Vnumber;
    if (!rect().contains(pos) || width() <= 0 || height() <= 0)
        return 0;
    const int col = std::min(h - 1, pos.x() * h / width()) + 1;
    const int row = std::min(v - 1, pos.y() * v / height()) + 1;
    const int u = unitNumber(h, col, row);
    return u <= cellCount() ? u : 0;
}

void WallGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    for (int u = 1; u <= cellCount(); ++u) {
        const QRect r = cellRect(u);
        if (!r.intersects(event->rect()))
            continue;
        p.fillRect(r, back_[u]);
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_[u]);
    }
}

void WallGrid::mousePressEvent(QMouseEvent* event)
{
    const int u = unitAt(event->position().toPoint());
    if (u == 0)
        return;
    const int h = state_.settings.Hnumber;
    const int col = unitColumn(h, u), row = unitRow(h, u);
    if (event->button() == Qt::LeftButton) {
        state_.selection.SelStartCol = col;
        state_.selection.SelStartRow = row;
        // Every cell is repainted, u alone highlighted, all with their full captions.
        for (int k = 1; k <= cellCount(); ++k) {
            paintCell(k, k == u ? kSelectedCellColour : unselectedColour(k), caption(k, true));
        }
        // The end corner follows the pointer from u itself; the cells are repainted from the
        // first movement on, so a plain press leaves the full captions standing.
        state_.selection.SelEndCol = col;
        state_.selection.SelEndRow = row;
        dragging_ = u;
        lastDragUnit_ = 0;
    } else if (event->button() == Qt::RightButton) {
        if (back_[u] == unselectedColour(u)) {
            state_.selection.selectOnly(col, row);
            for (int k = 1; k <= cellCount(); ++k) {
                paintCell(k, k == u ? kSelectedCellColour : unselectedColour(k), caption(k, true));
            }
        }
        state_.CurrentUnit = u;
        emit rightPressed(u);
    }
}

void WallGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ == 0 || !(event->buttons() & Qt::LeftButton))
        return;
    if (const int u = unitAt(event->position().toPoint()))
        dragOver(u);
}

void WallGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = 0;
}

void WallGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const int u = unitAt(event->position().toPoint()))
        emit doubleClicked(u);
}

void WallGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void WallGrid::dragOver(int unit)
{
    if (unit == lastDragUnit_)
        return; // still over the same cell: nothing changes
    lastDragUnit_ = unit;
    const int h = state_.settings.Hnumber;
    state_.selection.SelEndCol = unitColumn(h, unit);
    state_.selection.SelEndRow = unitRow(h, unit);
    repaintSelection(false);
}

} // namespace velmora
