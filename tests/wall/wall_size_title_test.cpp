/*
 * Runs the wall size, title and About windows inside a started program and checks the shared
 * state, the main window and config.ini afterwards. A size test opens Num, enters two sides and
 * confirms; the program then saves, closes Num, recreates the labels and rebuilds the wall grid
 * before the connection grid. The fake matrix window calls back during that last step, so the
 * fixture can record how far the others had got. Tests that reopen a window in a loop first flush
 * pending deletions.
 */
#include "ui/dialog.h"
#include "ui/window_roles.h"
#include "unit_dialog_fixture.h"
#include "wall/wall_size_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velmora::testing {
namespace {

// Stands in for the matrix settings window: records what the program looked like each time its
// connection grid was rebuilt.
class FakeMatrix final : public Dialog, public ConnectionGridHost {
public:
    // The callback captures the fixture, so the window must not be rebuilt after the fixture is
    // gone.
    FakeMatrix(WindowRegistry& windows, std::function<void()> rebuilt)
        : Dialog("Matrix", windows), rebuilt_(std::move(rebuilt))
    {
    }
    void load() override {}
    void applyTexts(const UiText&) override {}
    // Runs the callback inside the program's own rebuild, so it sees the state at that moment and
    // not the final result.
    void rebuildConnectionGrid() override { rebuilt_(); }

private:
    std::function<void()> rebuilt_;
};

class WallSizeTest : public UnitDialogTest {
protected:
    void SetUp() override
    {
        UnitDialogTest::SetUp();
        // Registered before a test starts the program, because starting already creates the matrix
        // window once.
        program->windows.addFactory("Matrix", [this] {
            ++matrixCreated;
            return new FakeMatrix(program->windows, [this] { atRebuild.push_back(snapshot()); });
        });
    }
    // The state at one connection grid rebuild. snapshot() fills it by position, so the order of
    // the fields must match its return statement.
    struct Snapshot {
        bool numExists;
        bool sizeSaved;
        bool labelsEmpty;
        int wallCells;
        bool wallWhite;
    };
    // Reads config.ini from disk and the rest from the live program, so it shows whether the save
    // had really happened by the time of the call.
    Snapshot snapshot()
    {
        const SharedState& s = program->state;
        // The label lists hold one entry more than there are units, so they can be indexed by unit
        // number. The size is tested first, and a mismatch skips the loop, which would otherwise
        // index past the end.
        bool empty = static_cast<int>(s.UnitSourceLabel.size()) == s.unitCount() + 1 &&
                     static_cast<int>(s.UnitMatrixLabel.size()) == s.unitCount() + 1;
        for (int u = 0; empty && u <= s.unitCount(); ++u)
            empty = s.UnitSourceLabel[u].isEmpty() && s.UnitMatrixLabel[u].isEmpty();
        // Unit 1 counts too: during the rebuild it must still be white, although it is highlighted
        // once the size change is complete.
        bool white = true;
        for (int u = 1; u <= grid->cellCount(); ++u)
            white = white && grid->cellColour(u) == QColor(Qt::white);
        const QByteArray ini = readConfig();
        return {window("Num") != nullptr,
                ini.contains("Hnumber=" + QByteArray::number(s.settings.Hnumber)) &&
                    ini.contains("Vnumber=" + QByteArray::number(s.settings.Vnumber)),
                empty, grid->cellCount(), white};
    }
    // Enters the sides as text, horizontal first, so values that are not in the lists can be tried
    // too. Whether Num closes afterwards is left to the caller to check.
    void chooseSize(const QString& h, const QString& v)
    {
        program->windows.showWindow("Num");
        dialogControl<QComboBox>("Num", "Combo1")->setCurrentText(h);
        dialogControl<QComboBox>("Num", "Combo2")->setCurrentText(v);
        clickIn("Num", "Command1");
    }
    // A fresh grid shows bare unit numbers, with unit 1 selected and the others white. The count
    // is checked first and ends only this helper, so the calling test carries on after a mismatch.
    void expectFreshGrid(int cells)
    {
        ASSERT_EQ(grid->cellCount(), cells);
        for (int u = 1; u <= cells; ++u) {
            EXPECT_EQ(grid->cellText(u), QLatin1Char(' ') + QString::number(u)) << u;
            EXPECT_EQ(grid->cellColour(u), u == 1 ? kSelectedCellColour : QColor(Qt::white)) << u;
        }
    }

    // Counts the matrix windows made, including the one made at start.
    int matrixCreated = 0;
    // One entry per rebuild, oldest first. Starting the program adds none, so a test can expect
    // exactly one after a single OK.
    std::vector<Snapshot> atRebuild;
};

TEST_F(WallSizeTest, ThreeByThreeToFourByTwo)
{
    startWithConfig();
    // Selects units 5, 6, 8 and 9, so that an old selection carried over to the new wall would
    // show.
    press(5);
    dragTo(9);
    release(9);
    program->state.UnitSourceLabel[5] = " VGA";
    chooseSize("4", "2");
    EXPECT_EQ(program->state.settings.Hnumber, 4);
    EXPECT_EQ(program->state.settings.Vnumber, 2);
    EXPECT_EQ(window("Num"), nullptr);
    expectFreshGrid(8);
    EXPECT_EQ(grid->columns(), 4);
    // With four columns, units 5 to 8 share the second row and unit 4 ends the first.
    EXPECT_EQ(grid->cellRect(5).top(), grid->cellRect(8).top());
    EXPECT_GT(grid->cellRect(5).top(), grid->cellRect(4).top());
    // Eight units plus the entry at index 0.
    EXPECT_EQ(program->state.UnitSourceLabel.size(), 9u);
    const QByteArray ini = readConfig();
    EXPECT_TRUE(ini.contains("Hnumber=4"));
    EXPECT_TRUE(ini.contains("Vnumber=2"));
    EXPECT_EQ(clickAndRead("Command3"), hex("f5 b0 11 11 10 01 ae")); // unit 1 alone

    // In order: saved, Num gone, labels recreated and the wall grid built before the connection grid.
    ASSERT_EQ(atRebuild.size(), 1u);
    EXPECT_FALSE(atRebuild[0].numExists);
    EXPECT_TRUE(atRebuild[0].sizeSaved);
    EXPECT_TRUE(atRebuild[0].labelsEmpty);
    EXPECT_EQ(atRebuild[0].wallCells, 8);
}

TEST_F(WallSizeTest, EveryOkClearsTheLabelsAndRebuildsBothGrids)
{
    // Three by four has 12 cells, as has four by three, so a rebuild that depended on a changed
    // cell count would be missed here.
    startWithConfig("[Setting]\nComPort0=3\nHnumber=3\nVnumber=4\n");
    const struct {
        const char* h;
        const char* v;
    } sizes[] = {{"4", "3"}, {"4", "3"}, {"4", "3"}}; // same cell count, then the same size twice
    for (const auto& s : sizes) {
        press(6);
        release(6);
        program->state.UnitSourceLabel[6] = " HDMI";
        program->state.UnitMatrixLabel[6] = "--3";
        // Draws the labels into the captions; otherwise the grid would have no old text to lose.
        grid->repaintSelection(true);
        // Each pass must count only its own rebuild.
        atRebuild.clear();
        chooseSize(s.h, s.v);
        expectFreshGrid(12);
        EXPECT_TRUE(program->state.UnitSourceLabel[6].isEmpty());
        EXPECT_TRUE(program->state.UnitMatrixLabel[6].isEmpty());
        EXPECT_EQ(atRebuild.size(), 1u);
    }
}

TEST_F(WallSizeTest, NewSizeIsWhiteEvenWithCustomColoursOn)
{
    startWithConfig("[PanelColor]\nPanelColorChecked=1\nPanelColor2=255\nPanelColor3=255\n");
    // Unit 2 is unselected, so it shows that the custom colours were active before the size
    // changed.
    EXPECT_EQ(grid->cellColour(2), QColor(255, 0, 0));
    chooseSize("2", "2");
    expectFreshGrid(4);
    ASSERT_EQ(atRebuild.size(), 1u);
    EXPECT_TRUE(atRebuild[0].wallWhite);
    // The stored colours come back with the next repaint.
    press(4);
    EXPECT_EQ(grid->cellColour(2), QColor(255, 0, 0));
    EXPECT_EQ(grid->cellColour(4), kSelectedCellColour);
}

TEST_F(WallSizeTest, AClosedMatrixWindowIsCreatedAnewForItsGrid)
{
    startWithConfig();
    ASSERT_EQ(matrixCreated, 1); // by the language walk
    // The second creation shows that the rebuild does not depend on the matrix window being open.
    window("Matrix")->close();
    chooseSize("5", "5");
    EXPECT_EQ(matrixCreated, 2);
    EXPECT_EQ(atRebuild.size(), 1u);
}

TEST_F(WallSizeTest, ASizeTheWallCannotHaveKeepsTheWindowOpen)
{
    startWithConfig();
    for (const char* typed : {"0", "16", "abc", "", "2.5", "-3", "99999999999"}) {
        // Puts the bad text in each field in turn with a valid 3 in the other, so both sides must
        // be checked.
        for (int which = 0; which < 2; ++which) {
            chooseSize(which ? "3" : typed, which ? typed : "3");
            EXPECT_TRUE(shown("Num")) << typed;
            EXPECT_EQ(program->state.settings.Hnumber, 3) << typed;
            EXPECT_EQ(program->state.settings.Vnumber, 3) << typed;
        }
    }
    // A refused size writes nothing, not even the section heading.
    EXPECT_FALSE(readConfig().contains("[Setting]"));
    EXPECT_TRUE(atRebuild.empty());
    // Spaces around the number are accepted, and 15 by 15 is the largest wall: 225 cells.
    chooseSize(" 15 ", "15");
    EXPECT_FALSE(shown("Num"));
    EXPECT_EQ(grid->cellCount(), 225);
}

TEST_F(WallSizeTest, CancelAndTheCloseButtonChangeNothing)
{
    startWithConfig("[Setting]\nComPort0=3\nHnumber=5\nVnumber=2\n");
    // Cancel, the close button, Escape.
    for (int way = 0; way < 3; ++way) {
        program->windows.showWindow("Num");
        auto* combo1 = dialogControl<QComboBox>("Num", "Combo1");
        combo1->setCurrentText("7");
        if (way == 0)
            clickIn("Num", "Command2");
        else if (way == 1)
            window("Num")->close();
        else
            QTest::keyClick(combo1, Qt::Key_Escape);
        EXPECT_EQ(window("Num"), nullptr);
        EXPECT_EQ(program->state.settings.Hnumber, 5);
        EXPECT_EQ(grid->cellCount(), 10);
        // Deferred deletions normally wait for the event loop. Running them here removes the
        // closed window before the next pass opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    program->windows.showWindow("Num");
    // The stored size comes back, not the 7 typed before each cancel.
    EXPECT_EQ(dialogControl<QComboBox>("Num", "Combo1")->currentText(), "5");
    EXPECT_EQ(dialogControl<QComboBox>("Num", "Combo2")->currentText(), "2");
    EXPECT_EQ(dialogControl<QComboBox>("Num", "Combo1")->count(), 15);
    EXPECT_EQ(dialogControl<QComboBox>("Num", "Combo2")->itemText(14), "15");
    EXPECT_TRUE(atRebuild.empty());
}

TEST_F(WallSizeTest, ReturnAfterTypingTheSizeIsOk)
{
    startWithConfig();
    program->windows.showWindow("Num");
    // Types with real key events instead of setting the text. Selecting everything first makes the
    // digit replace the current 3 instead of being added to it.
    for (auto [name, typed] : {std::pair{"Combo1", "4"}, std::pair{"Combo2", "2"}}) {
        auto* combo = dialogControl<QComboBox>("Num", name);
        combo->setFocus(Qt::TabFocusReason);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, typed);
    }
    QTest::keyClick(dialogControl<QComboBox>("Num", "Combo2"), Qt::Key_Return);
    EXPECT_EQ(window("Num"), nullptr);
    expectFreshGrid(8);
    EXPECT_TRUE(readConfig().contains("Hnumber=4"));
    EXPECT_EQ(clickAndRead("Command3"), hex("f5 b0 11 11 10 01 ae"));
    ASSERT_EQ(atRebuild.size(), 1u);
}

using TitleTest = UnitDialogTest;

// The second title is empty and follows a non-empty one, so clearing a title is covered as well.
// The field must open with the stored title each time.
TEST_F(TitleTest, RenameStoresTheTitleAndShowsIt)
{
    startWithConfig();
    const struct {
        const char* typed;
    } titles[] = {{"Control Room 2"}, {""}};
    for (const auto& t : titles) {
        program->windows.showWindow("Rename");
        EXPECT_EQ(dialogControl<QLineEdit>("Rename", "Text1")->text(), program->state.settings.Title);
        dialogControl<QLineEdit>("Rename", "Text1")->setText(QString::fromUtf8(t.typed));
        clickIn("Rename", "Command1(0)");
        EXPECT_EQ(window("Rename"), nullptr);
        EXPECT_EQ(program->state.settings.Title, t.typed);
        EXPECT_EQ(control<QLabel>("Label2")->text(), t.typed);
        // The line ending is part of the match: without it, the empty title would be found in
        // front of any stored text.
        EXPECT_TRUE(readConfig().contains("Title=" + QByteArray(t.typed) + "\r\n")) << t.typed;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    program->windows.showWindow("Rename");
    dialogControl<QLineEdit>("Rename", "Text1")->setText("Not kept");
    // The second button cancels, so the empty title from the last pass must remain.
    clickIn("Rename", "Command1(1)");
    EXPECT_EQ(window("Rename"), nullptr);
    EXPECT_EQ(program->state.settings.Title, "");
    EXPECT_EQ(control<QLabel>("Label2")->text(), "");
}

TEST_F(TitleTest, ReturnAfterTypingIsOkAndEscapeIsCancel)
{
    startWithConfig();
    program->windows.showWindow("Rename");
    auto* text1 = dialogControl<QLineEdit>("Rename", "Text1");
    text1->setFocus(Qt::TabFocusReason);
    text1->selectAll();
    QTest::keyClicks(text1, "Lobby");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(window("Rename"), nullptr);
    EXPECT_EQ(control<QLabel>("Label2")->text(), "Lobby");
    // Kept to show that cancelling later leaves the file unchanged byte for byte.
    const QByteArray stored = readConfig();
    EXPECT_TRUE(stored.contains("Title=Lobby\r\n"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    program->windows.showWindow("Rename");
    text1 = dialogControl<QLineEdit>("Rename", "Text1");
    EXPECT_EQ(text1->text(), "Lobby");
    text1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(text1, " not kept");
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_EQ(window("Rename"), nullptr);
    EXPECT_EQ(program->state.settings.Title, "Lobby");
    EXPECT_EQ(control<QLabel>("Label2")->text(), "Lobby");
    EXPECT_EQ(readConfig(), stored);
}

// The empty string stands for the window itself, the other names for widgets inside it, so a click
// must close About wherever it lands.
TEST_F(TitleTest, AnyClickOnAboutClosesIt)
{
    startWithConfig();
    for (const char* where : {"", "Frame1", "Label1", "Label3"}) {
        program->windows.showWindow("About");
        QWidget* about = window("About");
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(dialogControl<QLabel>("About", "Label3")->text(), "V2.8.1");
        EXPECT_EQ(dialogControl<QLabel>("About", "Label1")->text(), "Velmora软件");
        EXPECT_EQ(about->windowTitle(), "关于");
        QWidget* target = *where ? about->findChild<QWidget*>(where) : about;
        ASSERT_NE(target, nullptr) << where;
        QTest::mouseClick(target, Qt::LeftButton, {}, *where ? target->rect().center() : QPoint(2, 2));
        // The lookup must fail right after the click, before the deferred deletion on the next
        // line runs.
        EXPECT_EQ(window("About"), nullptr) << where;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Rejected text gives a result that tests false. The whole text has to be a number: "3a" is
// refused although it begins with a valid digit, while a leading space is ignored.
TEST(WallSide, OnlyWholeNumbersOneToFifteen)
{
    EXPECT_EQ(wallSide("1"), 1);
    EXPECT_EQ(wallSide(" 15"), 15);
    for (const char* bad : {"0", "16", "", "x", "1.0", "3a"})
        EXPECT_FALSE(wallSide(bad)) << bad;
}

} // namespace
} // namespace velmora::testing
