/*
 * Draws a wall of numbered cells in one widget and turns mouse points and keys into unit numbers.
 * resetCells sets the size and clears the cells, paintCell then fills them one by one, and
 * painting reads only what these two stored. Units count from 1, so place 0 of both vectors is
 * unused and 0 stands for no unit. Once the selection or current cell has changed,
 * cellStateChanged must be called so that the focus frame and assistive tools catch up.
 */
#include "unit_cell_grid.h"

#include "unit_grid_accessible.h"
#include "unit_numbering.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace velmora {

namespace {

// A one-pixel frame just inside r, drawn as filled strips: at a fractional scale a stroked line
// on the widget's first row or column rounds into the pixel before it and is clipped away, while
// a fill always covers at least one device pixel of its own.
void drawCellBorder(QPainter& p, const QRect& r)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
    // In a QRect, bottom() and right() name the last pixels inside, top + height - 1 and left +
    // width - 1, so these strips stay within the cell.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
}

} // namespace

// The division alone can miss by rounding. With 10 pixels and 3 cells the edges lie at 0, 3, 6 and
// 10; pixel 3 gives 3 * 3 / 10 = 0, and the second loop moves it on to cell 1, where it is drawn.
// With more cells than pixels the same loop steps over cells of no width. The long long keeps the
// product from overflowing.
int cellIndexAt(int pos, int extent, int count)
{
    if (count <= 0 || pos < 0 || pos >= extent)
        return -1;
    // The first guess from the division, then moved onto the drawn edges.
    int i = std::clamp(static_cast<int>(static_cast<long long>(pos) * count / extent), 0, count - 1);
    while (i > 0 && pos < cellEdge(i, extent, count))
        --i;
    while (i < count - 1 && pos >= cellEdge(i + 1, extent, count))
        ++i;
    return i;
}

UnitCellGrid::UnitCellGrid(QWidget* parent) : QWidget(parent)
{
    // The factory has to be in place before assistive tools first ask for this widget's interface.
    installUnitGridAccessibility();
    // Promises Qt that each exposed pixel is painted here, which paintEvent keeps by first filling
    // the whole exposed rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void UnitCellGrid::resetCells(int columns, int rows)
{
    // A size of 0 or less becomes 1, so there is at least one cell. A wall of 3 by 2 gets 7
    // places, for units 1 to 6 and the unused 0.
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    const int n = columns_ * rows_;
    back_.assign(n + 1, QColor(Qt::white));
    text_.assign(n + 1, QString());
    framed_ = 0;
    update();
    if (QAccessible::isActive()) {
        // Sent after the new sizes are set, because the table answers by dropping the cells above
        // the new count.
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
    moveFocusFrame();
}

void UnitCellGrid::paintCell(int unit, const QColor& back, const QString& text)
{
    if (unit < 1 || unit >= static_cast<int>(back_.size()))
        return;
    // An unchanged cell causes no repaint, so callers may print the whole wall again at little
    // cost.
    if (back_[unit] == back && text_[unit] == text)
        return;
    back_[unit] = back;
    text_[unit] = text;
    update(cellRect(unit));
}

QRect UnitCellGrid::cellRect(int unit) const
{
    const int c = unitColumn(columns_, unit) - 1, r = unitRow(columns_, unit) - 1;
    // Each cell ends at the edge where the next begins, so no gap or overlap arises: 10 pixels
    // over 3 columns give widths of 3, 3 and 4.
    const int left = cellEdge(c, width(), columns_), right = cellEdge(c + 1, width(), columns_);
    const int top = cellEdge(r, height(), rows_), bottom = cellEdge(r + 1, height(), rows_);
    return QRect(left, top, right - left, bottom - top);
}

int UnitCellGrid::unitAt(const QPoint& pos) const
{
    const int c = cellIndexAt(pos.x(), width(), columns_);
    const int r = cellIndexAt(pos.y(), height(), rows_);
    if (c < 0 || r < 0)
        return 0;
    const int u = unitNumber(columns_, c + 1, r + 1);
    return u <= cellCount() ? u : 0;
}

bool UnitCellGrid::isUnitSelected(int unit) const
{
    return unit >= 1 && unit <= cellCount() && back_[unit] == kSelectedCellColour;
}

QString UnitCellGrid::accessibleCellName(int unit) const
{
    return unit >= 1 && unit <= cellCount() ? text_[unit].trimmed() : QString();
}

UnitCellGrid::KeyCommand UnitCellGrid::keyCommand(const QKeyEvent& event) const
{
    // Arrows and Enter on the keypad carry an extra modifier; without this mask they would fail
    // the tests below.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const int from = currentUnit();
    if (from < 1 || from > cellCount())
        return {};
    int dc = 0, dr = 0;
    switch (event.key()) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return mods == Qt::NoModifier ? KeyCommand{KeyCommand::Activate, from} : KeyCommand{};
    case Qt::Key_Menu:
        return mods == Qt::NoModifier ? KeyCommand{KeyCommand::Menu, from} : KeyCommand{};
    case Qt::Key_F10:
        return mods == Qt::ShiftModifier ? KeyCommand{KeyCommand::Menu, from} : KeyCommand{};
    default:
        return {};
    }
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return {};
    // Column and row are tested one by one, since the unit number alone would let Right at the end
    // of a row run on into the next. In 4 columns, Right from column 4 gives 5 and so unit 0, yet
    // the kind stays Step and the key is still taken.
    const int c = unitColumn(columns_, from) + dc, r = unitRow(columns_, from) + dr;
    const bool inside = c >= 1 && c <= columns_ && r >= 1 && r <= rows_;
    return {mods == Qt::ShiftModifier ? KeyCommand::Extend : KeyCommand::Step,
            inside ? unitNumber(columns_, c, r) : 0};
}

void UnitCellGrid::cellStateChanged()
{
    // The frame moves first, as the announcement names the cell in framed_.
    moveFocusFrame();
    if (QAccessible::isActive()) {
        QAccessibleEvent selection(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&selection);
        announceCurrentCell();
    }
}

void UnitCellGrid::announceCurrentCell()
{
    if (!QAccessible::isActive() || !hasFocus() || framed_ == 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(framed_ - 1);
    QAccessible::updateAccessibility(&focus);
}

void UnitCellGrid::moveFocusFrame()
{
    // Without the focus, or with a current unit beyond the wall, no cell is framed. The updates
    // below only queue painting, so it later sees the new framed_ and clears the old frame.
    const int now = hasFocus() && currentUnit() <= cellCount() ? currentUnit() : 0;
    if (now == framed_)
        return;
    if (framed_ > 0 && framed_ <= cellCount())
        update(cellRect(framed_));
    if (now > 0)
        update(cellRect(now));
    framed_ = now;
}

bool UnitCellGrid::event(QEvent* event)
{
    // Accepting the override makes Qt deliver the key to this widget as an ordinary press instead
    // of firing a shortcut.
    if (event->type() == QEvent::ShortcutOverride &&
        keyCommand(*static_cast<QKeyEvent*>(event)).kind != KeyCommand::None) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void UnitCellGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    for (int u = 1; u <= cellCount(); ++u) {
        const QRect r = cellRect(u);
        if (!r.intersects(event->rect()))
            continue;
        p.fillRect(r, back_[u]);
        drawCellBorder(p, r);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_[u]);
    }
    if (framed_ > 0 && framed_ <= cellCount()) {
        const QRect r = cellRect(framed_);
        if (r.intersects(event->rect())) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            // Drawn last, over back colour and text. drawRect reaches one pixel past the given
            // width, hence 4 against 3: in a cell 40 wide the frame runs from 3 to 36, two pixels
            // clear of the border on both sides.
            p.drawRect(r.adjusted(3, 3, -4, -4));
        }
    }
}

void UnitCellGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void UnitCellGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    moveFocusFrame();
    announceCurrentCell();
}

void UnitCellGrid::focusOutEvent(QFocusEvent* event)
{
    // The focus has already gone when this runs, so moveFocusFrame finds no cell to frame and
    // wipes the old one.
    QWidget::focusOutEvent(event);
    moveFocusFrame();
}

} // namespace velmora
