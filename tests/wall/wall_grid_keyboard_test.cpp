#include "unit_dialog_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};
const Key kLeft{Qt::Key_Left}, kRight{Qt::Key_Right}, kUp{Qt::Key_Up}, kDown{Qt::Key_Down};
const Key kShiftLeft{Qt::Key_Left, Qt::ShiftModifier}, kShiftRight{Qt::Key_Right, Qt::ShiftModifier};
const Key kShiftUp{Qt::Key_Up, Qt::ShiftModifier}, kShiftDown{Qt::Key_Down, Qt::ShiftModifier};

class WallGridKeyboard : public UnitDialogTest {
protected:
    void SetUp() override
    {
        UnitDialogTest::SetUp();
        startWithConfig();
        focusWallGrid();
    }
    void keys(const std::vector<Key>& sequence)
    {
        for (const Key& k : sequence)
            QTest::keyClick(grid, k.key, k.mods);
    }
    // Everything the operator sees and the commands use: the selection's corners, the
    // highlighted cells and every caption.
    std::string picture() const
    {
        const UnitSelection& s = program->state.selection;
        std::string out = std::to_string(s.SelStartCol) + "," + std::to_string(s.SelStartRow) + "-" +
                          std::to_string(s.SelEndCol) + "," + std::to_string(s.SelEndRow) + " |";
        for (int u : highlighted())
            out += " " + std::to_string(u);
        out += " |";
        for (int u = 1; u <= grid->cellCount(); ++u)
            out += grid->cellText(u).toStdString() + ";";
        return out;
    }
};

// A selection made with Shift and the arrows is the one a drag over the same rectangle makes:
// the same state, the same captions and the same power frame.
TEST_F(WallGridKeyboard, ShiftArrowsSelectAsADragDoes)
{
    program->state.UnitSourceLabel[6] = " ";
    program->state.UnitMatrixLabel[6] = "--2"; // shown only in full captions
    press(2);
    dragTo(3);
    dragTo(9);
    release(9);
    const std::string dragged = picture();
    const QByteArray draggedFrame = clickAndRead("Command3");
    EXPECT_EQ(draggedFrame, hex("f5 b0 12 33 10 01 ae"));

    press(5);
    release(5);
    ASSERT_NE(picture(), dragged);
    keys({kUp, kShiftRight, kShiftDown, kShiftDown});
    EXPECT_EQ(picture(), dragged);
    EXPECT_EQ(clickAndRead("Command3"), draggedFrame);

    // Past the anchor to its other side, as a drag from unit 2 back to unit 1 does.
    press(2);
    dragTo(1);
    release(1);
    const std::string draggedBack = picture();
    press(3);
    release(3);
    keys({kLeft, kShiftDown, kShiftLeft, kShiftUp});
    EXPECT_EQ(picture(), draggedBack);
    EXPECT_EQ(clickAndRead("Command4"), hex("f5 b0 11 12 10 00 ae"));
}

// A plain arrow selects the next cell alone, as a press and release on it does; at the edge of
// the wall nothing moves.
TEST_F(WallGridKeyboard, ArrowsMoveAOneCellSelection)
{
    struct Case {
        int from;
        std::vector<Key> keys;
        std::set<int> selected;
    };
    const Case cases[] = {
        {5, {kLeft}, {4}},
        {5, {kRight, kDown}, {9}},
        {5, {kUp, kUp}, {2}},   // stops at the top row
        {1, {kLeft, kUp}, {1}}, // the corner stays
        {5, {kShiftLeft, kShiftUp}, {1, 2, 4, 5}},
        {5, {kShiftLeft, kShiftUp, kRight}, {2}}, // from the end corner, not the anchor
        {9, {kShiftRight, kShiftDown}, {9}},      // nothing to extend to
    };
    for (const Case& c : cases) {
        press(c.from);
        release(c.from);
        keys(c.keys);
        EXPECT_EQ(highlighted(), c.selected) << "from " << c.from;
    }
    press(4);
    release(4);
    const std::string pressed = picture();
    press(6);
    release(6);
    keys({kLeft, kLeft});
    EXPECT_EQ(picture(), pressed);
}

TEST_F(WallGridKeyboard, ReturnDoesWhatADoubleClickDoes)
{
    // The address-code switch is on without config.ini: a double-click selects the cell alone
    // and opens the address window.
    keys({kRight, kShiftDown, kShiftRight});
    ASSERT_EQ(highlighted(), (std::set<int>{2, 3, 5, 6}));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(highlighted(), (std::set<int>{6}));
    EXPECT_TRUE(shown("AddressSetting"));
    ensured("AddressSetting")->hide();
    const std::string byKey = picture();
    doubleClick(6);
    EXPECT_EQ(picture(), byKey);
    EXPECT_TRUE(shown("AddressSetting"));
}

// A shortcut of the window on the same keys does not take them from the grid.
TEST_F(WallGridKeyboard, TheGridKeepsItsKeysFromTheWindowsShortcuts)
{
    int fired = 0;
    for (QKeySequence keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Down),
                              QKeySequence(Qt::SHIFT | Qt::Key_Right), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, program->main());
        QObject::connect(shortcut, &QShortcut::activated, [&fired] { ++fired; });
    }
    keys({kDown, kShiftRight, {Qt::Key_Menu}});
    EXPECT_EQ(highlighted(), (std::set<int>{4, 5}));
    EXPECT_TRUE(shown("MatrixSource"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(shown("AddressSetting"));
    EXPECT_EQ(fired, 0);
    grid->clearFocus();
    QTest::keyClick(program->main(), Qt::Key_Down); // elsewhere the shortcut works
    EXPECT_EQ(fired, 1);
}

TEST_F(WallGridKeyboard, MenuKeyAndShiftF10DoWhatARightPressDoes)
{
    for (const Key& menu : {Key{Qt::Key_Menu}, Key{Qt::Key_F10, Qt::ShiftModifier}}) {
        ensured("MatrixSource")->hide();
        press(1);
        release(1);
        keys({kShiftRight, kShiftDown});
        program->state.CurrentUnit = 1;
        keys({menu});
        EXPECT_TRUE(shown("MatrixSource"));
        EXPECT_EQ(program->state.CurrentUnit, 5); // the current cell
        EXPECT_EQ(highlighted(), (std::set<int>{1, 2, 4, 5})) << "a highlighted cell keeps the selection";
    }
    ensured("MatrixSource")->hide();
    QTest::keyClick(grid, Qt::Key_F10); // F10 alone is no menu key
    EXPECT_FALSE(shown("MatrixSource"));
}

// Where the window system turns the menu key into a context-menu request, before the key or
// instead of it, the request does the same, and both together end as one right press.
TEST_F(WallGridKeyboard, AKeyboardContextMenuRequestDoesWhatARightPressDoes)
{
    // A cell in its stored colour counts as unselected: the right press makes it the selection.
    grid->setUnselectedColour([](int u) { return u == 6 ? QColor(Qt::red) : QColor(Qt::white); });
    auto request = [this] {
        const QPoint at = grid->cellRect(1).center();
        QContextMenuEvent e(QContextMenuEvent::Keyboard, at, grid->mapToGlobal(at));
        QCoreApplication::sendEvent(grid, &e);
    };
    keys({kRight, kRight, kDown});
    grid->paintCell(6, Qt::red, grid->cellText(6));
    gridMouse(QEvent::MouseButtonPress, 6, Qt::RightButton, Qt::RightButton);
    const std::string byMouse = picture();
    ensured("MatrixSource")->hide();

    for (bool withKey : {false, true}) {
        keys({kLeft, kRight});
        grid->paintCell(6, Qt::red, grid->cellText(6));
        program->state.CurrentUnit = 1;
        request();
        if (withKey)
            keys({Key{Qt::Key_Menu}});
        EXPECT_EQ(picture(), byMouse) << withKey;
        EXPECT_EQ(program->state.CurrentUnit, 6);
        EXPECT_TRUE(shown("MatrixSource"));
        ensured("MatrixSource")->hide();
    }

    // The mouse's own request adds nothing to its right press.
    keys({kLeft});
    const QPoint at = grid->cellRect(9).center();
    QContextMenuEvent byPointer(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
    QCoreApplication::sendEvent(grid, &byPointer);
    EXPECT_EQ(highlighted(), (std::set<int>{5}));
    EXPECT_FALSE(shown("MatrixSource"));
}

TEST_F(WallGridKeyboard, TabReachesTheGrid)
{
    EXPECT_TRUE(grid->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(grid, Qt::Key_Tab);
    ASSERT_FALSE(grid->hasFocus());
    for (int i = 0; i < 200 && !grid->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(grid->hasFocus());
}

} // namespace
} // namespace velmora::testing
