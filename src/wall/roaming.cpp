/*
 * Lets the operator shape a sub-window rectangle with the mouse and sends the result, along with
 * simple mode and step commands, over the serial link. The pieces report presses, moves and
 * releases in global coordinates; each move is sorted by what lies under the cursor, changes the
 * model rectangle in window_, and syncPieces then places the widgets from that model. A drag runs
 * from a press, which leaves drag_ other than Idle, through moves to a release, which resets it. A
 * release on an accepted spot queues the geometry frames as one paced batch, and the handles
 * return when that batch has finished.
 */
#include "roaming.h"

#include "serial/paced_batch.h"
#include "serial/serial_link.h"
#include "wall_grid.h"

#include "ui/control_names.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdlib>

namespace velmora {

namespace {

using TextField = QString UiText::*;

// The wait between the two frames of a drop.
constexpr std::int32_t kRoamFramePaceMs = 100;

// The caption is a pointer to a member of UiText, so one constant table serves whatever text set
// applyTexts is given. A button is known by its index here, which also picks its object name, so
// command3_ must have as many places as the table has rows.
struct ModeButton {
    TextField caption;
    std::uint8_t cmd;
    std::uint8_t val;
};

// Command3(0..4).
constexpr std::array<ModeButton, 5> kModeButtons{{
    {&UiText::TxtRoamPip, 0x60, 1},
    {&UiText::TxtRoamSwap, 0x64, 1},
    {&UiText::TxtSubWindows, 0x61, 1},
    {&UiText::TxtRoamOn, 0x6D, 1},
    {&UiText::TxtRoamOff, 0x6D, 0},
}};

// One code serves both buttons of a row: the value sent, 0 or 1, tells them apart. As with the
// mode buttons, the row's index ties the frame, label, buttons and object names together.
struct StepRow {
    TextField caption;
    std::uint8_t code;
    int gridRow; // position rows above size rows
    int gridColumn;
};

// Frame3(i) with Label1(i), Command1(i) (value 0) and Command2(i) (value 1).
constexpr std::array<StepRow, 4> kStepRows{{
    {&UiText::TxtRoamHorPos, 0x65, 0, 0},
    {&UiText::TxtHorSize, 0x67, 1, 0},
    {&UiText::TxtRoamVerPos, 0x66, 0, 1},
    {&UiText::TxtVerSize, 0x68, 1, 1},
}};

} // namespace

Roaming::Roaming(AppContext& context) : Dialog("Roaming", context.windows), context_(context)
{
    auto* layout = new QVBoxLayout(this);

    area_ = new RoamArea(this);
    layout->addWidget(area_);
    image1_ = new RoamPiece(RoamPart::Window, area_);
    connect(image1_, &RoamPiece::pressed, this, &Roaming::image1MouseDown);
    connect(image1_, &RoamPiece::moved, this, &Roaming::dragMove);
    connect(image1_, &RoamPiece::released, this, &Roaming::dragRelease);
    // Created after the rectangle, so they lie above it.
    for (RoamPart part : {RoamPart::RightHandle, RoamPart::BottomHandle, RoamPart::CornerHandle}) {
        auto* handle = new RoamPiece(part, area_);
        // The handles must have the enum values 1 to 3, so that less one they index the three
        // places of the array; handleWidget uses the same shift.
        handleWidgets_[static_cast<int>(part) - 1] = handle;
        // The lambda drops the signal's arguments, so a handle starts its drag whichever button
        // the signal reports, while the rectangle tells left from right.
        connect(handle, &RoamPiece::pressed, this, [this, part] { handleMouseDown(part); });
        connect(handle, &RoamPiece::moved, this, &Roaming::dragMove);
        connect(handle, &RoamPiece::released, this, &Roaming::dragRelease);
    }
    showHandles(true, false, true);
    syncPieces();

    auto* lower = new QHBoxLayout;
    layout->addLayout(lower);
    auto* modes = new QGridLayout;
    lower->addLayout(modes);
    for (int i = 0; i < static_cast<int>(kModeButtons.size()); ++i) {
        // Three buttons to a row: index 3 goes to row 1, column 0.
        command3_[i] = makeControl<QPushButton>(this, indexedName("Command3", i));
        modes->addWidget(command3_[i], i / 3, i % 3);
        connect(command3_[i], &QPushButton::clicked, this, [this, i] { command3Clicked(i); });
    }
    lower->addStretch(1);

    auto* steps = new QGridLayout;
    lower->addLayout(steps);
    for (int i = 0; i < static_cast<int>(kStepRows.size()); ++i) {
        frame3_[i] = makeControl<QGroupBox>(this, indexedName("Frame3", i));
        auto* row = new QHBoxLayout(frame3_[i]);
        label1_[i] = new QLabel(frame3_[i]);
        label1_[i]->setObjectName(indexedName("Label1", i));
        steps_[i] = makeStepButtons(frame3_[i], i);
        steps_[i].down->setFixedWidth(36);
        steps_[i].up->setFixedWidth(36);
        row->addWidget(label1_[i], 1);
        row->addWidget(steps_[i].down);
        row->addWidget(steps_[i].up);
        steps->addWidget(frame3_[i], kStepRows[i].gridRow, kStepRows[i].gridColumn);
        connect(steps_[i].down, &QPushButton::clicked, this, [this, i] { command1Clicked(i); });
        connect(steps_[i].up, &QPushButton::clicked, this, [this, i] { command2Clicked(i); });
    }
}

void Roaming::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
}

void Roaming::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtRoamingControlWindow);
    for (int i = 0; i < static_cast<int>(kModeButtons.size()); ++i)
        command3_[i]->setText(t.*kModeButtons[i].caption);
    for (int i = 0; i < static_cast<int>(kStepRows.size()); ++i)
        setStepRowCaption(label1_[i], steps_[i], t.*kStepRows[i].caption);
}

bool Roaming::event(QEvent* event)
{
    // Every activation, the first showing included, draws the selection current then.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        drawSelectionGrid();
    return Dialog::event(event);
}

void Roaming::drawSelectionGrid()
{
    // The selection may have been drawn in either direction, and both its ends count: columns 2 to
    // 4 and 4 to 2 both give |2| + 1 = 3.
    const UnitSelection& sel = context_.state.selection;
    area_->drawGrid(std::abs(sel.SelEndCol - sel.SelStartCol) + 1,
                    std::abs(sel.SelEndRow - sel.SelStartRow) + 1);
}

void Roaming::command1Clicked(int i)
{
    context_.link.SendWallCommand(kStepRows[i].code, 0);
}

void Roaming::command2Clicked(int i)
{
    context_.link.SendWallCommand(kStepRows[i].code, 1);
}

void Roaming::command3Clicked(int i)
{
    context_.link.SendWallCommand(kModeButtons[i].cmd, kModeButtons[i].val);
}

void Roaming::image1MouseDown(Qt::MouseButton button, QPointF global)
{
    if (button == Qt::LeftButton) {
        const QPoint at = areaTwips(global);
        // Keeps the grabbed point under the cursor: with the left edge at 1000 and the press at
        // 1200 the offset is 200, and each later move passes it on with the new position.
        DragOffsetX = at.x() - window_.Left;
        DragOffsetY = at.y() - window_.Top;
        // Hidden widgets are passed over by childAt, so during the move siteAt finds the rectangle
        // or the area where a handle would otherwise be hit.
        showHandles(false, false, false);
        drag_ = DragState::Moving;
        dragged_ = RoamPart::Window;
        // The press was on the rectangle, so the first move must not count as leaving the area,
        // whatever site an earlier drag ended on.
        lastSite_ = Site::Window;
    } else if (button == Qt::RightButton) {
        context_.windows.showWindow("MatrixSourcePIP");
    }
}

void Roaming::handleMouseDown(RoamPart handle)
{
    // Only the grabbed handle stays visible. While the cursor is over it, siteAt answers
    // OtherControl and the rectangle keeps its size; the resize goes on once the cursor is over
    // the area or the rectangle.
    showHandles(handle == RoamPart::RightHandle, handle == RoamPart::BottomHandle,
                handle == RoamPart::CornerHandle);
    drag_ = DragState::Resizing;
    dragged_ = handle;
    lastSite_ = Site::OtherControl;
}

void Roaming::dragMove(QPointF global)
{
    if (drag_ == DragState::Idle)
        return;
    const Site site = siteAt(global);
    const QPoint at = areaTwips(global);
    // The area gets one last call as the cursor leaves it, already with the new position. It must
    // come before lastSite_ is overwritten, and the new site is then served with the same point,
    // so crossing onto the rectangle runs both handlers.
    if (lastSite_ == Site::Area && site != Site::Area)
        areaDragOver(at, true);
    lastSite_ = site;
    switch (site) {
    case Site::Area:
        areaDragOver(at, false);
        break;
    case Site::Window:
        image1DragOver(at);
        break;
    case Site::WallGrid:
        // The grid's selection follows any drag carried over it.
        if (WallGrid* grid = context_.wallGrid ? context_.wallGrid() : nullptr)
            grid->dragOverAt(global.toPoint());
        break;
    case Site::Form:
    case Site::OtherControl:
    case Site::Elsewhere:
        break;
    }
}

void Roaming::areaDragOver(QPoint at, bool leaving)
{
    if (drag_ == DragState::Moving) {
        window_ = moveRoamWindow(window_, at.x(), at.y(), DragOffsetX, DragOffsetY);
        PlaceHandles();
    } else {
        window_ = resizeOverRoamArea(window_, dragged_, at.x(), at.y());
        // During a resize the handles stay where they were until the cursor leaves the area or the
        // drop comes; a move takes them along at each step.
        if (leaving)
            PlaceHandles();
    }
    syncPieces();
}

void Roaming::image1DragOver(QPoint at)
{
    if (drag_ == DragState::Moving) {
        window_ = moveRoamWindow(window_, at.x(), at.y(), DragOffsetX, DragOffsetY);
        PlaceHandles();
    } else {
        // Over the rectangle the position is given from its own top left corner: with Left at
        // 1000, a cursor at 1300 is passed as 300. The handles are not placed here, so they catch
        // up later.
        window_ = resizeOverRoamWindow(window_, dragged_, at.x() - window_.Left, at.y() - window_.Top);
    }
    syncPieces();
}

void Roaming::dragRelease(QPointF global)
{
    if (drag_ == DragState::Idle)
        return;
    const RoamPart dragged = dragged_;
    // The drag ends before the site is looked at, so a release anywhere stops further moves. What
    // was dragged is copied first, because a new press may change dragged_ while the frames are
    // still going out.
    drag_ = DragState::Idle;
    const Site site = siteAt(global);
    if (site != Site::Area && site != Site::Window && site != Site::Form)
        return; // no drop handling there: the hidden handles stay hidden
    // A moved rectangle has had its handles placed at each step; after a resize they may still lie
    // at the old edges.
    if (dragged != RoamPart::Window) {
        PlaceHandles();
        syncPieces();
    }
    // The batch can outlive the window, so its callback holds a guarded pointer that turns null
    // when the window is destroyed.
    const QPointer<Roaming> self(this);
    // A drag begun during the wait between the frames keeps its handles hidden.
    SendRoamGeometry(dragged, [self] {
        if (self && self->drag_ == DragState::Idle)
            self->showHandles(true, true, true);
    });
}

void Roaming::PlaceHandles()
{
    // The qualified name is needed: inside the class, the plain name finds this member, which
    // takes no arguments. Only the model changes here; the widgets follow at the next syncPieces.
    handles_ = velmora::PlaceHandles(window_);
}

void Roaming::SendRoamGeometry(RoamPart dragged, std::function<void()> sent)
{
    // Both values come from the rectangle as it was dropped, and both go out as one geometry even
    // when the window is closed between them: nothing of the window is used after the first frame.
    SerialLink& link = context_.link;
    PacedBatch batch;
    batch.paceMs = kRoamFramePaceMs;
    batch.finished = std::move(sent);
    // The frames are worked out now and each is captured by value, so a later drag cannot alter
    // them. The first has a wait of 0 and the next one of 100 ms. The link is captured by
    // reference and must outlive the batch.
    for (const RoamFrame& f : roamGeometryFrames(dragged, window_))
        batch.steps.push_back(pacedStep(batch.steps.empty() ? 0 : kRoamFramePaceMs,
                                        [&link, f] { link.SendWallCommand(f.cmd, f.val); }));
    link.batches().run(std::move(batch));
}

Roaming::Site Roaming::siteAt(QPointF global) const
{
    const QPointF local = mapFromGlobal(global);
    if (rect().contains(local.toPoint())) {
        // The innermost visible child decides. No child means the bare background, which accepts a
        // drop; a label or button counts as OtherControl, which does not.
        const QWidget* hit = childAt(local.toPoint());
        if (!hit)
            return Site::Form;
        if (hit == area_)
            return Site::Area;
        if (hit == image1_)
            return Site::Window;
        return Site::OtherControl;
    }
    // Tried only for points outside this window, so where the window covers the grid the window
    // wins. The accessor may be unset or give null, and the result is then Elsewhere.
    const WallGrid* grid = context_.wallGrid ? context_.wallGrid() : nullptr;
    if (grid && grid->isVisible() && grid->rect().contains(grid->mapFromGlobal(global).toPoint())) {
        // Another window lying over the grid takes the drag instead.
        const QWidget* top = QApplication::topLevelAt(global.toPoint());
        if (!top || top == grid->window())
            return Site::WallGrid;
    }
    return Site::Elsewhere;
}

QPoint Roaming::areaTwips(QPointF global) const
{
    return area_->toTwips(area_->mapFromGlobal(global));
}

RoamPiece* Roaming::handleWidget(RoamPart part) const
{
    return handleWidgets_[static_cast<int>(part) - 1];
}

void Roaming::showHandles(bool right, bool bottom, bool corner)
{
    handleWidget(RoamPart::RightHandle)->setVisible(right);
    handleWidget(RoamPart::BottomHandle)->setVisible(bottom);
    handleWidget(RoamPart::CornerHandle)->setVisible(corner);
}

void Roaming::syncPieces()
{
    // Geometry flows one way, from the model in twips to widget pixels, and is not read back, so
    // rounding to pixels does not build up over a drag.
    image1_->setGeometry(area_->pixelRect(window_));
    handleWidget(RoamPart::RightHandle)->setGeometry(area_->pixelRect(handles_.right));
    handleWidget(RoamPart::BottomHandle)->setGeometry(area_->pixelRect(handles_.bottom));
    handleWidget(RoamPart::CornerHandle)->setGeometry(area_->pixelRect(handles_.corner));
}

} // namespace velmora
