/*
 * Drives the roaming window with synthetic mouse events and checks three results: the box it
 * holds, the handles it shows and the bytes that reach a pseudo-terminal at the wall port. A test
 * calls open(), then press(), moveTo() and release(), which share the piece and button stored by
 * the press, so a move or release needs a press before it. Frames are seven bytes long and the
 * second of a pair leaves after a pause, so tests wait with sent() or finishBatches() before they
 * judge the traffic. Positions pass between the helpers as global pixels, and area places are
 * written in twips.
 */
#include "support/program_fixture.h"
#include "support/pty_peer.h"
#include "wall/roaming.h"
#include "wall/wall_grid.h"

#include <QAction>
#include <QMouseEvent>
#include <QTimer>

#include <chrono>
#include <set>

namespace velmora::testing {
namespace {

// The roaming window against a pseudo-terminal at the wall port (COM3 without config.ini).
class RoamingTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The peer must exist before the program starts, because open() expects channel 0 to be
        // open right after start().
        wall = std::make_unique<PtyPeer>(3);
    }
    void TearDown() override
    {
        // The program goes first, so that it never runs on without the peer its port is connected
        // to.
        program.reset();
        wall.reset();
        ProgramFixture::TearDown();
    }

    // Opens the window from its menu (starting the program first), beside the main window so
    // that a drag can be carried over the wall grid.
    Roaming* open()
    {
        // Starts the program on the first call, so a test can reopen the window, or call start()
        // itself after writing a config.
        if (!program->main()) {
            start();
            EXPECT_TRUE(program->link.channel(0).isOpen());
        }
        program->main()->menuAction("MenuRoaming")->trigger();
        roaming = dynamic_cast<Roaming*>(program->windows.find("Roaming"));
        EXPECT_NE(roaming, nullptr);
        const QRect main = program->main()->frameGeometry();
        roaming->move(main.right() + 60, main.top());
        return roaming;
    }
    void closeWindow()
    {
        roaming->close();
        // Closing leaves the deletion as a posted event. Delivering it here destroys the window
        // now, so the next open() builds a new one, and the pointer is then cleared because it
        // would dangle.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        roaming = nullptr;
    }

    QWidget* piece(const char* name) const
    {
        auto* w = roaming->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // isHidden() asks about the piece's own state, while isVisible() would also depend on whether
    // its parents are on screen.
    bool shown(const char* name) const { return !piece(name)->isHidden(); }
    // Returns the whole set, so one comparison also proves that the handles not named are hidden.
    // The rectangle, Image1, is not a handle and is left out.
    std::set<std::string> shownHandles() const
    {
        std::set<std::string> names;
        for (const char* h : {"Image2", "Image3", "Image4"})
            if (shown(h))
                names.insert(h);
        return names;
    }
    static QPoint centreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }
    // A place in the area given in twips (multiples of 15 land on a pixel).
    QPoint areaAt(int tx, int ty) const
    {
        // Skips the frame, then turns twips into pixels at 15 to one: (3150, 2160) is 210 right
        // and 144 down. Negative values give points outside, so -600 lies 40 pixels above the
        // area.
        const RoamArea* a = roaming->area();
        return a->mapToGlobal(QPoint(a->frameWidth() + tx / 15, a->frameWidth() + ty / 15));
    }
    // A point of the window's own background, where no control lies.
    QPoint background() const
    {
        const QPoint p(2, 2);
        // Guards the chosen point: if a control came to lie there, a release would test a drop on
        // that control instead of on the background.
        EXPECT_EQ(roaming->childAt(p), nullptr);
        return roaming->mapToGlobal(p);
    }

    void mouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton b, Qt::MouseButtons held)
    {
        // The event carries both the target's local position and the global one. Sending it
        // straight to the target skips Qt's own search for the widget under the pointer, and the
        // handler has run when this returns.
        QMouseEvent e(type, target->mapFromGlobal(QPointF(global)), QPointF(global), b, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
    // A drag as the mouse grab delivers it: the press goes to a piece, and every move and the
    // release go to that same piece wherever the pointer is.
    void press(const char* name, QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        grabbed = piece(name);
        held = b;
        mouse(grabbed, QEvent::MouseButtonPress, at, b, b);
    }
    void press(const char* name) { press(name, centreOf(piece(name))); }
    void moveTo(QPoint at) { mouse(grabbed, QEvent::MouseMove, at, Qt::NoButton, held); }
    void release(QPoint at) { mouse(grabbed, QEvent::MouseButtonRelease, at, held, Qt::NoButton); }
    void clickRectangle()
    {
        press("Image1");
        release(centreOf(piece("Image1")));
    }

    QByteArray sent(int bytes) const
    {
        // A count waits for that many bytes. Zero takes what settle(150) gathers, which suits
        // "nothing" and "one frame only" alike: a second frame, due about 100 ms after the first,
        // would show up in the result.
        return bytes ? wall->waitFor(bytes).toHex(' ') : wall->settle(150).toHex(' ');
    }
    // When byte i of everything received arrived.
    PtyPeer::Clock::time_point arrivalOf(int i) const
    {
        // Adds up piece sizes until byte i is covered. With two pieces of 7 bytes, i = 7 fails 7 >
        // 7 and passes 14 > 7, so the second piece's time is returned.
        int seen = 0;
        for (const auto& chunk : wall->chunks()) {
            seen += chunk.bytes.size();
            if (seen > i)
                return chunk.at;
        }
        // Byte i has not arrived, so this is the clock's epoch and no real time. Callers wait for
        // the bytes with sent() first.
        return {};
    }

    std::unique_ptr<PtyPeer> wall;
    Roaming* roaming = nullptr;
    // Not owned, and not cleared by closeWindow(): after a reopening it is valid again only once
    // press() has set it.
    QWidget* grabbed = nullptr;
    Qt::MouseButton held = Qt::LeftButton;
};

TEST_F(RoamingTest, ClickWithoutMovingSendsThePositionInTwoFramesApart)
{
    open();
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image4"}));
    clickRectangle();
    EXPECT_EQ(sent(14), "f5 b0 11 11 69 00 ae f5 b0 11 11 6a 00 ae");
    // Byte 7 is the first of the second frame, so this measures from the start of one frame to the
    // start of the next.
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(arrivalOf(7) - arrivalOf(0));
    EXPECT_GE(gap.count(), 95);
    EXPECT_LT(gap.count(), 300);
    EXPECT_EQ(roaming->roamWindow(), kInitialRoamWindow);
    // Nothing moved them: they show where they stood, the bottom one below the rectangle.
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image3", "Image4"}));
    EXPECT_EQ(roaming->handles(), initialRoamHandles());
}

TEST_F(RoamingTest, MoveSnapsAtTheEdgesAndFollowsTheCursorOutOfTheArea)
{
    open();
    // The grab offset is kept through the drag: with the pointer at (3150, 2160) the box stands at
    // (3000, 2010).
    press("Image1", areaAt(150, 150)); // grabbed 150 twips in from its corner
    EXPECT_EQ(shownHandles(), std::set<std::string>{});
    const struct {
        int x, y;
        RoamBox after;
    } steps[] = {
        {3150, 2160, {3000, 2010, 1900, 1000}},
        {9000, 2160, {7530, 2010, 1900, 1000}}, // past the right edge: 70 short of it
        {9420, 600, {7530, 450, 1900, 1000}},
        {9420, -600, {7530, 0, 1900, 1000}}, // leaving the area upwards
    };
    for (const auto& s : steps) {
        moveTo(areaAt(s.x, s.y));
        EXPECT_EQ(roaming->roamWindow(), s.after) << s.x << "," << s.y;
    }
    EXPECT_EQ(piece("Image1")->geometry(), roaming->area()->pixelRect(steps[3].after));
    release(areaAt(9420, -600)); // outside the window: nothing
    EXPECT_EQ(sent(0), "");
    EXPECT_EQ(shownHandles(), std::set<std::string>{});

    // The box stayed where the drag left it although that release sent nothing, so a plain click
    // now reports it. 79.85 % is 7530 of 9430, rounded to 80, which is 0x50.
    clickRectangle();
    EXPECT_EQ(sent(14), "f5 b0 11 11 69 50 ae f5 b0 11 11 6a 00 ae"); // 79.85 % and 0 %

    wall->clear();
    press("Image1", areaAt(7530 + 150, 150));
    // 4920 - 150 would put the top at 4770. It stops at 3930, where the lower edge, 4930, is 70
    // short of the area's 5000.
    moveTo(areaAt(7530 + 150, 4920)); // past the bottom edge
    EXPECT_EQ(roaming->roamWindow(), (RoamBox{7530, 3930, 1900, 1000}));
    release(areaAt(7530 + 150, 4920));
    EXPECT_EQ(sent(14), "f5 b0 11 11 69 50 ae f5 b0 11 11 6a 50 ae");
    EXPECT_EQ(roaming->handles(), PlaceHandles(roaming->roamWindow()));
}

TEST_F(RoamingTest, HandlesResizeDownToTheMinimumAndUpToTheEdge)
{
    open();
    press("Image4");
    EXPECT_EQ(shownHandles(), std::set<std::string>{"Image4"});
    moveTo(areaAt(3000, 1500));
    EXPECT_EQ(roaming->roamWindow(), (RoamBox{0, 0, 3000, 1500}));
    EXPECT_EQ(roaming->handles(), initialRoamHandles()); // they stay while the drag goes on
    release(areaAt(3000, 1500));
    // 0x6B carries the width and 0x6C the height. The percentages fit (3000 + 70) / 9500 and (1500
    // + 70) / 5000, rounded to 32 = 0x20 and 31 = 0x1F.
    EXPECT_EQ(sent(14), "f5 b0 11 11 6b 20 ae f5 b0 11 11 6c 1f ae"); // 32.3 % and 31.4 %
    EXPECT_EQ(roaming->handles(), PlaceHandles({0, 0, 3000, 1500}));
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image3", "Image4"}));
    EXPECT_EQ(piece("Image2")->geometry(),
              roaming->area()->pixelRect(PlaceHandles({0, 0, 3000, 1500}).right));

    wall->clear();
    press("Image2");
    EXPECT_EQ(shownHandles(), std::set<std::string>{"Image2"});
    // The right handle changes the width alone. The pointer asks for 15 twips, and the box stops
    // at its minimum of 50.
    moveTo(areaAt(15, 750)); // over the rectangle
    EXPECT_EQ(roaming->roamWindow(), (RoamBox{0, 0, 50, 1500}));
    moveTo(areaAt(9420, 750));
    EXPECT_EQ(roaming->roamWindow(), (RoamBox{0, 0, 9420, 1500}));
    moveTo(areaAt(12000, 750)); // out of the area: up to its edge, and the handles follow
    EXPECT_EQ(roaming->roamWindow(), (RoamBox{0, 0, 9500, 1500}));
    EXPECT_EQ(roaming->handles(), PlaceHandles({0, 0, 9500, 1500}));
    release(background());
    // The height is sent again although this drag left it unchanged. The full width gives 9570 /
    // 9500, so the value may pass 100: 101 is 0x65.
    EXPECT_EQ(sent(14), "f5 b0 11 11 6b 65 ae f5 b0 11 11 6c 1f ae"); // 100.74 %
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image3", "Image4"}));
}

TEST_F(RoamingTest, BottomHandleWaitsForTheFirstHandledDropAndSendsOneFrame)
{
    open();
    EXPECT_FALSE(shown("Image3"));
    const QRect where = roaming->area()->pixelRect(initialRoamHandles().bottom);
    // childAt() passes over hidden widgets, so the null shows that the handle cannot be pressed
    // yet, although it already has its place.
    EXPECT_EQ(roaming->area()->childAt(where.center()), nullptr); // a press there meets the area

    clickRectangle();
    // Waits for both frames, so that the second cannot arrive after the clear() below and be taken
    // for the handle's own.
    sent(14);
    ASSERT_TRUE(shown("Image3"));
    EXPECT_EQ(roaming->handles().bottom, initialRoamHandles().bottom);

    wall->clear();
    press("Image3");
    EXPECT_EQ(shownHandles(), std::set<std::string>{"Image3"});
    // The x of 900 has no effect, as this handle sets the height alone: (2010 + 70) / 5000 is 41.6
    // %, sent as 42 = 0x2A.
    moveTo(areaAt(900, 2010));
    release(areaAt(900, 2010));
    EXPECT_EQ(roaming->roamWindow(), (RoamBox{0, 0, 1900, 2010}));
    EXPECT_EQ(sent(0), "f5 b0 11 11 6c 2a ae"); // 41.6 %, and no 0x6B
}

TEST_F(RoamingTest, DropsOnControlsOrHandlesSendNothingAndKeepTheHandlesHidden)
{
    // The press hides the other handles and a refused drop does not bring them back. What remains
    // is the pressed handle, or none when the rectangle was pressed.
    const struct {
        const char* pressed;
        const char* droppedOn;
        std::set<std::string> handlesAfter;
    } cases[] = {
        {"Image4", "Image4", {"Image4"}}, {"Image2", "Image2", {"Image2"}},
        {"Image1", "Command3(0)", {}},    {"Image2", "Label1(1)", {"Image2"}},
        {"Image1", "Frame3(2)", {}},      {"Image4", "Command2(3)", {"Image4"}},
    };
    for (const auto& c : cases) {
        // Each case needs a new window, because the handles hidden by the case before would stay
        // hidden.
        open();
        QWidget* target = piece(c.droppedOn);
        // A frame's own margin, away from the label and buttons it holds.
        const QPoint at = QLatin1String(c.droppedOn).startsWith(QLatin1String("Frame"))
                              ? target->mapToGlobal(QPoint(3, 3))
                              : centreOf(target);
        // Makes sure the point really lies on the named control. The release itself is delivered
        // to the pressed piece, so the window can learn the drop target only from the position.
        ASSERT_EQ(roaming->childAt(roaming->mapFromGlobal(at)), target) << c.droppedOn;
        press(c.pressed);
        moveTo(at);
        release(at);
        EXPECT_EQ(sent(0), "") << c.pressed << " on " << c.droppedOn;
        EXPECT_EQ(shownHandles(), c.handlesAfter) << c.pressed << " on " << c.droppedOn;
        closeWindow();
    }
}

TEST_F(RoamingTest, DragCarriedOverTheWallGridMovesTheSelectionsEndCorner)
{
    open();
    WallGrid& grid = program->main()->grid();
    press("Image1");
    // In the 3 by 3 grid, cell 9 is column 3, row 3 and cell 5 is column 2, row 2. The start
    // corner stays at (1, 1) throughout.
    moveTo(grid.mapToGlobal(grid.cellRect(9).center()));
    const UnitSelection& s = program->state.selection;
    EXPECT_EQ(std::make_tuple(s.SelStartCol, s.SelStartRow, s.SelEndCol, s.SelEndRow),
              std::make_tuple(1, 1, 3, 3));
    EXPECT_EQ(grid.cellColour(9), kSelectedCellColour);
    moveTo(grid.mapToGlobal(grid.cellRect(5).center()));
    EXPECT_EQ(std::make_tuple(s.SelEndCol, s.SelEndRow), std::make_tuple(2, 2));
    // The selection also shrinks during the drag: cell 9 loses its colour, while cell 4 (column 1,
    // row 2) is still inside.
    EXPECT_EQ(grid.cellColour(9), QColor(Qt::white));
    EXPECT_EQ(grid.cellColour(4), kSelectedCellColour);
    release(grid.mapToGlobal(grid.cellRect(5).center()));
    EXPECT_EQ(sent(0), "");
    EXPECT_EQ(shownHandles(), std::set<std::string>{});
    EXPECT_EQ(roaming->roamWindow(), kInitialRoamWindow);

    // The frames go to the selection as it is when they are sent.
    clickRectangle();
    // The two bytes after f5 b0 address the selection, start corner then end corner: 11 and 22 for
    // (1, 1) to (2, 2).
    EXPECT_EQ(sent(14), "f5 b0 11 22 69 00 ae f5 b0 11 22 6a 00 ae");
}

TEST_F(RoamingTest, ModeAndStepButtonsSendOneFrameEach)
{
    open();
    // Command1(n) and Command2(n) share a command byte and differ in the value, 00 or 01. The
    // bytes do not follow the index: 1 uses 0x67 and 2 uses 0x66.
    const std::pair<const char*, const char*> cases[] = {
        {"Command3(0)", "60 01"}, {"Command3(1)", "64 01"}, {"Command3(2)", "61 01"},
        {"Command3(3)", "6d 01"}, {"Command3(4)", "6d 00"}, {"Command1(0)", "65 00"},
        {"Command2(0)", "65 01"}, {"Command1(1)", "67 00"}, {"Command2(1)", "67 01"},
        {"Command1(2)", "66 00"}, {"Command2(2)", "66 01"}, {"Command1(3)", "68 00"},
        {"Command2(3)", "68 01"},
    };
    for (const auto& [button, frame] : cases) {
        wall->clear();
        clickIn("Roaming", QLatin1String(button));
        EXPECT_EQ(sent(0), QByteArray("f5 b0 11 11 ") + frame + " ae") << button;
    }
    EXPECT_EQ(roaming->roamWindow(), kInitialRoamWindow); // the buttons leave the model alone
}

TEST_F(RoamingTest, CaptionsComeFromTheTextTable)
{
    open();
    const UiText& t = program->state.text;
    // Compared with the loaded text table and not with fixed words, so the test holds for whatever
    // texts the program has loaded.
    EXPECT_EQ(roaming->windowTitle(), t.TxtRoamingControlWindow);
    EXPECT_EQ(dialogControl<QAbstractButton>("Roaming", "Command3(2)")->text(), t.TxtSubWindows);
    EXPECT_EQ(dialogControl<QLabel>("Roaming", "Label1(1)")->text(), t.TxtHorSize);
    EXPECT_EQ(dialogControl<QLabel>("Roaming", "Label1(2)")->text(), t.TxtRoamVerPos);
}

int gridPixels(const Roaming* roaming)
{
    // Renders the area into an image, so what is counted is what gets painted. Only exact matches
    // of the grid colour count.
    const QImage image = roaming->area()->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == kRoamGridColour;
    return n;
}

TEST_F(RoamingTest, GridOfTheSelectionIsDrawnOnActivation)
{
    // The grid size has to be in the config before start(). Dragging from cell 1 to cell 12 then
    // selects all 4 by 3 units.
    writeConfig("[Setting]\r\nHnumber=4\r\nVnumber=3\r\n");
    start();
    gridMouse(QEvent::MouseButtonPress, 1, Qt::LeftButton, Qt::LeftButton);
    gridMouse(QEvent::MouseMove, 12, Qt::NoButton, Qt::LeftButton);
    gridMouse(QEvent::MouseButtonRelease, 12, Qt::LeftButton, Qt::NoButton);

    open();
    const RoamGridLines& lines = roaming->area()->gridLines();
    // One line per selected column at its right edge, 9500 / 4 = 2375 apart, and one per row, 5000
    // / 3 apart. The last of each falls on the area's border.
    EXPECT_EQ(lines.xs, (std::vector<double>{2375, 4750, 7125, 9500}));
    ASSERT_EQ(lines.ys.size(), 3u);
    EXPECT_NEAR(lines.ys[0], 1666.67, 0.01);
    EXPECT_NEAR(lines.ys[1], 3333.33, 0.01);
    EXPECT_GT(gridPixels(roaming), 0);

    gridMouse(QEvent::MouseButtonPress, 6, Qt::LeftButton, Qt::LeftButton);
    gridMouse(QEvent::MouseButtonRelease, 6, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(roaming->area()->gridLines().xs.size(), 4u); // not before the window is activated
    // The clicks on the grid are synthetic and do not activate this window, so the activation is
    // sent by hand.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(roaming, &activate);
    EXPECT_EQ(roaming->area()->gridLines().xs, (std::vector<double>{9500}));
    EXPECT_EQ(gridPixels(roaming), 0); // one unit: the only lines lie on the border
}

TEST_F(RoamingTest, ClosingTheWindowStartsTheNextOpeningAfresh)
{
    open();
    press("Image1", areaAt(150, 150));
    moveTo(areaAt(3150, 2160));
    release(areaAt(3150, 2160));
    sent(14);
    // Proves that the first window had left its initial state, without which the checks after
    // reopening would show nothing.
    ASSERT_TRUE(shown("Image3"));
    closeWindow();
    EXPECT_EQ(window("Roaming"), nullptr);

    open();
    EXPECT_EQ(roaming->roamWindow(), kInitialRoamWindow);
    EXPECT_EQ(roaming->handles(), initialRoamHandles());
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image4"}));
    EXPECT_EQ(piece("Image1")->geometry(), roaming->area()->pixelRect(kInitialRoamWindow));
}

TEST_F(RoamingTest, OtherButtonsOnTheRectangleStartNoMoveButAnyButtonResizes)
{
    open();
    // The handles are compared too: with these buttons the press does not even hide them, unlike a
    // left press.
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        press("Image1", centreOf(piece("Image1")), b);
        moveTo(areaAt(3000, 3000));
        release(areaAt(3000, 3000));
        EXPECT_EQ(roaming->roamWindow(), kInitialRoamWindow);
        EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image4"}));
    }
    EXPECT_EQ(sent(0), "");

    press("Image4", centreOf(piece("Image4")), Qt::RightButton);
    moveTo(areaAt(3000, 1500));
    release(areaAt(3000, 1500));
    EXPECT_EQ(sent(14), "f5 b0 11 11 6b 20 ae f5 b0 11 11 6c 1f ae");
}

TEST_F(RoamingTest, RightPressOnTheRectangleOpensThePipSourceWindow)
{
    open();
    press("Image1", centreOf(piece("Image1")), Qt::RightButton);
    release(centreOf(piece("Image1")));
    QWidget* pip = window("MatrixSourcePIP");
    ASSERT_NE(pip, nullptr);
    EXPECT_TRUE(pip->isVisible());
    EXPECT_EQ(roaming->roamWindow(), kInitialRoamWindow);
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image4"}));
    EXPECT_EQ(sent(0), "");

    // One click both sends the source frame and closes the source window. The roaming window has
    // to outlive it.
    clickIn("MatrixSourcePIP", QStringLiteral("Command1")); // VIDEO1 for the sub-window
    EXPECT_EQ(sent(0), "f5 b0 11 11 32 00 ae");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window("MatrixSourcePIP"), nullptr);
    EXPECT_NE(window("Roaming"), nullptr);
}

TEST_F(RoamingTest, AClosedWallPortShowsThePortMessagePerFrameAndTheDropStillEnds)
{
    open();
    program->link.channel(0).close();
    // Drops earlier messages, so that the counts below belong to the drops alone.
    messages.messages.clear();
    clickRectangle();
    // With the port closed no bytes arrive to wait for, so the test waits for the paced sending
    // itself to finish.
    ASSERT_TRUE(finishBatches());
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 2);
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image3", "Image4"}));

    press("Image3");
    release(areaAt(900, 2010));
    ASSERT_TRUE(finishBatches());
    // The count runs on from the first drop: two messages for its pair and one for the height
    // frame.
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 3); // one frame only
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image3", "Image4"}));
}

// The two frames of a drop are one geometry: the second follows even when the window is gone.
TEST_F(RoamingTest, ClosingTheWindowDuringTheWaitStillSendsTheSecondFrame)
{
    open();
    // A QPointer turns null when its object is destroyed, so it can be asked afterwards. The
    // fixture's raw pointer would dangle.
    QPointer<Roaming> window = roaming;
    // Due at 40 ms, inside the pause between the frames. The timer fires while finishBatches()
    // waits.
    QTimer::singleShot(40, window, [window] { window->close(); });
    press("Image1");
    release(centreOf(piece("Image1")));
    ASSERT_TRUE(finishBatches());
    EXPECT_TRUE(window.isNull()); // gone inside the wait
    EXPECT_EQ(sent(14), "f5 b0 11 11 69 00 ae f5 b0 11 11 6a 00 ae");
    // Fractions of a millisecond are kept here, so the bound of 98 is compared with the unrounded
    // gap.
    const auto gap = std::chrono::duration<double, std::milli>(arrivalOf(7) - arrivalOf(0)).count();
    EXPECT_GE(gap, 98);
    EXPECT_LT(gap, 300);
    EXPECT_EQ(program->windows.find("Roaming"), nullptr);
}

// A second drop inside the wait of the first goes after the first one's pair: the wall ends at the
// geometry the window shows.
TEST_F(RoamingTest, ASecondDropDuringTheWaitFollowsTheFirstPair)
{
    open();
    // This runs while finishBatches() waits for the first drop. The grab offset of 150 comes off
    // again, which puts the box at (7530, 3930), its limit in both directions.
    QTimer::singleShot(40, [this] {
        press("Image1", areaAt(150, 150));
        moveTo(areaAt(7530 + 150, 3930 + 150));
        release(areaAt(7530 + 150, 3930 + 150));
    });
    clickRectangle();
    ASSERT_TRUE(finishBatches());
    EXPECT_EQ(sent(28),
              "f5 b0 11 11 69 00 ae f5 b0 11 11 6a 00 ae f5 b0 11 11 69 50 ae f5 b0 11 11 6a 50 ae");
    // Covers three gaps. The one at byte 14 lies between the pairs, so the second drop keeps the
    // same distance from the first.
    for (int i = 7; i < 28; i += 7) {
        const double gap = std::chrono::duration<double, std::milli>(arrivalOf(i) - arrivalOf(i - 7)).count();
        EXPECT_GE(gap, 95) << i;
    }
    EXPECT_EQ(roaming->roamWindow(), (RoamBox{7530, 3930, 1900, 1000}));
    EXPECT_EQ(shownHandles(), (std::set<std::string>{"Image2", "Image3", "Image4"}));
}

TEST_F(RoamingTest, ClosingTheMainWindowDuringTheWaitDropsTheSecondFrame)
{
    open();
    // Unlike closing the roaming window alone, closing the main window ends the program, and the
    // frame still waiting is given up.
    QTimer::singleShot(40, [this] { program->main()->close(); });
    press("Image1");
    release(centreOf(piece("Image1")));
    ASSERT_TRUE(finishBatches());
    EXPECT_TRUE(program->state.ProgramEnding);
    // sent(0) keeps listening past the time the second frame would have been due, so its absence
    // is really tested.
    EXPECT_EQ(sent(0), "f5 b0 11 11 69 00 ae");
}

} // namespace
} // namespace velmora::testing
