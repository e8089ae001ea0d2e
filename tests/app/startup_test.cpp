/*
 * Starts the whole program against a temporary folder and checks the state it comes up in: wall
 * size, captions, messages, ports and what is written to the configuration file. Tests that need
 * stored settings call writeConfig before start(), because the values are expected to be in effect
 * once start() returns. Messages go to a recording notifier, so their number and text can be
 * compared. The last part compares the arrow icons of the step buttons pixel by pixel.
 */
#include "support/program_fixture.h"
#include "support/pty_peer.h"
#include "ui/arrow_icons.h"
#include "wall/wall_grid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace velmora::testing {
namespace {

using Startup = ProgramFixture;

TEST_F(Startup, FirstStartInAnEmptyFolder)
{
    Main& main = start();
    EXPECT_EQ(program->state.settings.Hnumber, 3);
    EXPECT_EQ(main.grid().cellCount(), 9);
    for (int u = 1; u <= 9; ++u) {
        // Cells are numbered from 1 and their text has a leading space, so cell 9 reads " 9". Only
        // cell 1 starts out selected.
        EXPECT_EQ(main.grid().cellText(u), QLatin1Char(' ') + QString::number(u));
        EXPECT_EQ(main.grid().cellColour(u), u == 1 ? kSelectedCellColour : QColor(Qt::white)) << u;
    }
    EXPECT_EQ(control<QLabel>("Label2")->text(), "Velmora Control System");
    EXPECT_EQ(main.windowTitle(), "Velmora");
    // With no configuration file yet the first channel gets port 3. A file that exists but lacks
    // the port keys gives 4 instead, as CloseSavesTheSettingsExitDoesNot checks.
    EXPECT_EQ(program->link.channel(0).portNumber(), 3);
    EXPECT_EQ(program->link.channel(0).settingsText(), "9600,N,8,1");

    const QByteArray ini = readConfig();
    EXPECT_TRUE(ini.contains("[Language Setting]"));
    EXPECT_TRUE(ini.contains("Language=Chinese"));
    EXPECT_FALSE(ini.contains("[Setting]"));
    EXPECT_FALSE(ini.contains("[UserMode]"));
    // What the hidden windows write in their loads: the source window's remembered options.
    EXPECT_TRUE(ini.contains("[MatrixOption]"));
}

TEST_F(Startup, NothingAtTheWallPortShowsThePortMessageOnceAndGoesOn)
{
    Main& main = start();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text,
              QStringLiteral("    端口设置错误，请确认硬件连接正确后再重新设置端口。"));
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(main.isVisible());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(program->link.channel(i).isOpen());
    // The start gave one message; this click adds exactly one more, so the count goes from 1 to 2.
    click("Command3"); // every later frame meets the closed channel
    EXPECT_EQ(messages.messages.size(), 2u);
}

TEST_F(Startup, CloseSavesTheSettingsExitDoesNot)
{
    Main& main = start();
    main.menuAction("MenuExit")->trigger();
    EXPECT_FALSE(readConfig().contains("[Setting]"));

    // The next start finds a file without [Setting] keys: port 4 on every channel.
    program = std::make_unique<Program>(dir.path(), messages, clock);
    Main& again = start();
    EXPECT_EQ(program->state.settings.ComPort[0], 4);
    again.close();
    const QByteArray ini = readConfig();
    EXPECT_TRUE(ini.contains("ComPort0=4"));
    EXPECT_TRUE(ini.contains("Hnumber=3"));
    EXPECT_TRUE(ini.contains("Title=Velmora Control System"));
    // Checks only that the key is written, whatever its value.
    EXPECT_TRUE(ini.contains("UserMode16="));
}

TEST_F(Startup, StoredWallSizeAndTitle)
{
    writeConfig("[Setting]\nHnumber=15\nVnumber=15\nTitle=Control Room\n");
    Main& main = start();
    // 15 columns by 15 rows make 225 cells, and the last one shows its own number.
    EXPECT_EQ(main.grid().cellCount(), 225);
    EXPECT_EQ(control<QLabel>("Label2")->text(), "Control Room");
    EXPECT_EQ(main.grid().cellText(225), " 225");
}

TEST_F(Startup, EnglishStoredGivesEnglishCaptions)
{
    writeConfig("[Language Setting]\nLanguage=English\n");
    Main& main = start();
    EXPECT_EQ(main.windowTitle(), "Velmora Control System");
    EXPECT_EQ(main.menuAction("MenuSet")->text(), "System");
    EXPECT_EQ(main.menuAction("MenuExit")->text(), "Exit");
    EXPECT_EQ(main.menuAction("MenuMatrix")->text(), "Matrix");
    EXPECT_EQ(control<QAbstractButton>("Command3")->text(), "PowerOn");
    EXPECT_EQ(control<QLabel>("Label1(7)")->text(), "Brighness");
    EXPECT_EQ(control<QAbstractButton>("Command6(11)")->text(), "Reset");
    auto* tabs = control<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs->tabText(0), "VIDEO/S-VIDEO/YPbPr/HDMI");
    EXPECT_EQ(tabs->tabText(2), "PIP");
    EXPECT_EQ(tabs->tabText(4), "System");
    EXPECT_EQ(messages.messages.at(0).text, "COM Setting error,please check the COM Setting");
    EXPECT_EQ(program->state.settings.UserModeName[1], "Mode1");
}

TEST_F(Startup, LanguageMenu)
{
    Main& main = start();
    QAction* english = main.menuAction("MenuEnglish");
    // The interface is Chinese here, and the entry for English is both hidden and disabled.
    EXPECT_FALSE(english->isVisible());
    EXPECT_FALSE(english->isEnabled());
    EXPECT_EQ(main.menuAction("MenuChinese")->text(), QStringLiteral("中文"));
    EXPECT_EQ(program->state.settings.UserModeName[2], QStringLiteral("模式2"));

    // Puts a different value in the file first. Since the interface is already Chinese, finding
    // "Chinese" afterwards proves that the menu wrote the key again rather than skipping an
    // unchanged language.
    program->store.WriteIni("Language Setting", "Language", "English");
    main.menuAction("MenuChinese")->trigger(); // the same texts again, the key rewritten
    EXPECT_EQ(program->store.ReadIni("Language Setting", "Language", ""), "Chinese");
    EXPECT_EQ(main.menuAction("MenuSet")->text(), QStringLiteral("设置"));
}

TEST_F(Startup, UnknownLanguageStillCaptionsEverything)
{
    // A language name the program does not know ends up with the same Chinese texts as a first
    // start.
    writeConfig("[Language Setting]\nLanguage=Klingon\n");
    Main& main = start();
    EXPECT_EQ(main.menuAction("MenuSet")->text(), QStringLiteral("设置"));
    EXPECT_EQ(messages.messages.at(0).title, QStringLiteral("错误"));
}

// Which way an arrow points: away from the half that holds its base, the larger part of it.
int pointsTo(const QImage& image)
{
    int leftHalf = 0;
    int rightHalf = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++(x < image.width() / 2 ? leftHalf : rightHalf);
    // Fewer pixels on the left means the tip is there, giving -1, and the reverse gives 1. An
    // empty or evenly filled image gives 0, which neither arrow check accepts.
    return leftHalf < rightHalf ? -1 : leftHalf > rightHalf ? 1 : 0;
}

// Every step button of the main window and of the dialogs that start-up creates shows the arrow of
// its direction: Command1(i) one step down (pointing left), Command2(i) one step up (pointing right).
TEST_F(Startup, StepButtonsCarryTheirArrows)
{
    start();
    const QImage left = arrowIcons().left.pixmap(16).toImage();
    const QImage right = arrowIcons().right.pixmap(16).toImage();
    // The two reference images are checked first, because the loop below only compares buttons
    // with them and would also pass if both arrows were swapped at their source.
    EXPECT_EQ(pointsTo(left), -1);
    EXPECT_EQ(pointsTo(right), 1);
    EXPECT_EQ(left, right.mirrored(true, false));
    const struct {
        const char* window;
        // The number of button pairs, indexed from 0: 18 for Main means Command1(0) to
        // Command1(17) and the same for Command2.
        int rows;
    } windows[] = {{"Main", 18}, {"ADC", 6}, {"White", 6}, {"Roaming", 4}};
    for (const auto& w : windows) {
        // The local variable hides the fixture's function of the same name, so the call needs
        // this->.
        QWidget* window = this->window(w.window);
        ASSERT_NE(window, nullptr) << w.window;
        for (int i = 0; i < w.rows; ++i) {
            auto* down = window->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(i));
            auto* up = window->findChild<QPushButton*>(QStringLiteral("Command2(%1)").arg(i));
            // Both pointers are checked before use, and the failure names the window and the
            // index.
            ASSERT_TRUE(down && up) << w.window << " " << i;
            EXPECT_EQ(down->icon().pixmap(16).toImage(), left) << w.window << " " << i;
            EXPECT_EQ(up->icon().pixmap(16).toImage(), right) << w.window << " " << i;
        }
    }
}

} // namespace
} // namespace velmora::testing
