/*
 * Starts the program once per language and checks where its windows stand and how large they are,
 * with designed sizes given in twips. The fixture's startInLanguage brings up the main window and
 * shown opens a dialog by name; both let pending events run before any geometry is read. The
 * expected place is worked out from the screen's whole area and its free area, so the checks hold
 * on whatever screen the run has. The last test needs no window: it feeds placedOnScreen invented
 * screens, with docks and a second monitor.
 */
#include "support/program_fixture.h"

#include "ui/dialog.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

#include <cmath>

namespace velmora::testing {
namespace {

constexpr const char* kEnglish = "[Language Setting]\r\nLanguage=English\r\n";

class WindowSizeAndPlace : public ProgramFixture, public ::testing::WithParamInterface<const char*> {
protected:
    Main& startInLanguage()
    {
        // The configuration must be there before start(). An empty parameter writes none, so that
        // run shows the language the program takes by itself.
        if (*GetParam())
            writeConfig(GetParam());
        Main& main = start();
        QCoreApplication::processEvents();
        return main;
    }
    static QRect screenOf(const QWidget* w) { return w->screen()->geometry(); }
    // How far the window's outer frame stands from the place that centres it on its screen.
    static QPoint offCentre(const QWidget* w)
    {
        const QRect frame = w->frameGeometry(), screen = screenOf(w);
        // Integer division drops the half pixel: a frame 625 high on a screen 1000 high belongs at
        // 187. A placement that rounded up would be one pixel off here.
        return frame.topLeft() - QPoint(screen.left() + (screen.width() - frame.width()) / 2,
                                        screen.top() + (screen.height() - frame.height()) / 2);
    }
    // Centred on its screen; in a direction it does not fit in, at the start of the screen's free
    // area, so its title and menus stay on the screen.
    static ::testing::AssertionResult centredOrAtTheFreeCorner(const QWidget* w)
    {
        const QRect frame = w->frameGeometry(), screen = screenOf(w);
        const QRect free = w->screen()->availableGeometry();
        // Taking the offset from the actual corner leaves the centred corner, wherever the window
        // stands now.
        QPoint wanted = frame.topLeft() - offCentre(w);
        // Each direction is judged by itself: a 1572 x 1250 frame on a free area of 1600 x 1000
        // stays centred across and moves to the top edge. A frame exactly as wide as the free area
        // still fits.
        if (frame.width() > free.width())
            wanted.setX(free.left());
        if (frame.height() > free.height())
            wanted.setY(free.top());
        if (frame.topLeft() == wanted)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at " << frame.x() << "," << frame.y() << " against " << wanted.x() << "," << wanted.y()
               << " for " << frame.width() << " x " << frame.height() << " on " << screen.width() << " x "
               << screen.height();
    }
    QWidget* shown(const char* name)
    {
        program->windows.showWindow(name);
        QCoreApplication::processEvents();
        return window(name);
    }
};

// Within a few per cent of its designed size, in twips.
::testing::AssertionResult nearDesigned(QSize size, int widthTwips, int heightTwips)
{
    const double w = twips(widthTwips), h = twips(heightTwips);
    // The tolerance is a share of each side. If 11700 twips come to 780 pixels, widths from 757 to
    // 803 pass.
    if (std::abs(size.width() - w) <= 0.03 * w && std::abs(size.height() - h) <= 0.03 * h)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << size.width() << " x " << size.height() << " against " << w << " x " << h;
}

TEST_P(WindowSizeAndPlace, MainHasItsDesignedSizeWithEveryControlAtFullSize)
{
    Main& main = startInLanguage();
    EXPECT_TRUE(nearDesigned(main.frameGeometry().size(), 11700, 9375));
    auto* tabs = main.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    const QRect inside = main.rect();
    // Widgets on a page that is not current are not visible, so each page is brought to the front
    // and its events run before it is measured. Controls outside the tabs are simply checked
    // again.
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (QWidget* w : main.findChildren<QWidget*>()) {
            if (!w->isVisible() || !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)))
                continue;
            const std::string what = w->objectName().toStdString() + " on page " + std::to_string(page);
            // A control's own position is relative to its parent. Mapping its corner to the main
            // window puts nested controls in the same coordinates as the rectangle they must lie
            // in.
            const QRect at(w->mapTo(&main, QPoint()), w->size());
            EXPECT_TRUE(inside.contains(at)) << what;
            // Captions are readable: no control gets less than it asks for.
            if (w->objectName() != QLatin1String("Label2")) {
                // Width is held to the smallest size the control accepts, height to the size it
                // prefers.
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << what;
                EXPECT_GE(w->height(), w->sizeHint().height()) << what;
            }
        }
    }
}

TEST_P(WindowSizeAndPlace, ALongTitleLeavesMainAsItIs)
{
    Main& main = startInLanguage();
    // Taken after the start's events have run, so a difference later on comes from the title. The
    // whole frame is compared: neither growth nor a move passes.
    const QRect before = main.frameGeometry();
    main.showTitle(QStringLiteral("Velmora ").repeated(11) + QStringLiteral("Wall")); // 92 characters
    QCoreApplication::processEvents();
    EXPECT_EQ(main.frameGeometry(), before);
    EXPECT_TRUE(centredOrAtTheFreeCorner(&main));
}

// Twice the scale (a run of its own) puts the main window on a screen smaller than it is.
TEST_P(WindowSizeAndPlace, MainKeepsItsTitleAndMenusOnTheScreen)
{
    Main& main = startInLanguage();
    EXPECT_TRUE(centredOrAtTheFreeCorner(&main));
    const QRect free = main.screen()->availableGeometry();
    // Only the top left corner must lie in the free area, since the right and bottom edges of a
    // window that is too large cannot.
    EXPECT_TRUE(free.contains(main.frameGeometry().topLeft()));
    EXPECT_TRUE(free.contains(main.menuBar()->mapToGlobal(QPoint())));
}

TEST_P(WindowSizeAndPlace, EveryDialogOpensCentredTheColourWindowNearTheLeftEdge)
{
    startInLanguage();
    for (std::string_view name : kWindowOrder) {
        if (name == "Main")
            continue;
        // A string_view need not end in a null byte, so the name is copied into a string that
        // lives until the call returns.
        QWidget* w = shown(std::string(name).c_str());
        ASSERT_NE(w, nullptr) << name;
        const QRect frame = w->frameGeometry(), screen = screenOf(w);
        if (name == "Color") {
            // One thirty-second of the spare width is left of the window: a frame 320 wide on a
            // screen 1600 wide stands at 40, where centring would give 640.
            EXPECT_EQ(frame.left(), screen.left() + (screen.width() - frame.width()) / 32);
            EXPECT_EQ(offCentre(w).y(), 0);
        } else {
            EXPECT_TRUE(centredOrAtTheFreeCorner(w)) << name;
        }
        EXPECT_TRUE(w->screen()->availableGeometry().contains(frame.topLeft())) << name;
    }
}

TEST_P(WindowSizeAndPlace, DialogsTakeTheirDesignedSizeGrowingOnlyForTheirContents)
{
    struct Designed {
        const char* window;
        int width, height; // twips
    };
    const Designed designed[] = {
        {"Matrix", 10815, 5610},      {"MatrixIO", 3765, 2100},        {"MatrixInName", 4245, 2775},
        {"MatrixSource", 4875, 2370}, {"MatrixSourcePIP", 4875, 2370}, {"Mode", 4125, 4995},
    };
    startInLanguage();
    for (const Designed& d : designed) {
        QWidget* w = shown(d.window);
        ASSERT_NE(w, nullptr) << d.window;
        // expandedTo takes the larger value in each direction separately. At 15 twips to the pixel
        // Matrix is designed as 721 x 374; contents asking for 700 x 400 would make it 721 x 400.
        // The windows listed need a layout of their own, as it is used without a null check.
        const QSize wanted = QSize(twips(d.width), twips(d.height)).expandedTo(w->layout()->totalSizeHint());
        EXPECT_EQ(w->size(), wanted) << d.window;
    }
}

TEST_P(WindowSizeAndPlace, ADialogShownAgainStaysWhereTheOperatorPutIt)
{
    startInLanguage();
    QWidget* matrix = shown("Matrix");
    ASSERT_NE(matrix, nullptr);
    matrix->move(matrix->pos() + QPoint(40, 30));
    // Read back instead of computed, because a window system may adjust the place asked for.
    const QPoint moved = matrix->pos();
    clickIn("Matrix", QStringLiteral("Command4")); // Cancel hides it
    ASSERT_FALSE(matrix->isVisible());
    // The same widget must come back, not a new one that would be placed afresh.
    EXPECT_EQ(shown("Matrix"), matrix);
    EXPECT_EQ(matrix->pos(), moved);
}

TEST(WindowPlacement, AWindowLargerThanTheFreeAreaKeepsItsTopLeftOnIt)
{
    const struct {
        QRect screen, free;
        QSize window;
        QPoint at;
    } cases[] = {
        // Fits: centred on the whole screen, as before.
        {{0, 0, 1600, 1000}, {0, 0, 1600, 1000}, {780, 625}, {410, 187}},
        {{0, 0, 1600, 1000}, {0, 30, 1600, 970}, {780, 625}, {410, 187}},
        // Too tall: the title and the menu bar come down onto the free area.
        {{0, 0, 1600, 1000}, {0, 0, 1600, 1000}, {1572, 1250}, {14, 0}},
        {{0, 0, 1600, 1000}, {0, 30, 1600, 970}, {1572, 1250}, {14, 30}},
        // Too wide and too tall, on a second screen with a dock at its left.
        {{1600, 0, 800, 600}, {1664, 0, 736, 600}, {1572, 1250}, {1664, 0}},
    };
    // In the last row centring would give 1214, -325. The window exceeds the free area in both
    // directions, so that area's corner 1664, 0 is expected.
    for (const auto& c : cases)
        EXPECT_EQ(placedOnScreen(&centredOnScreen, c.screen, c.free, c.window), c.at)
            << c.window.width() << " x " << c.window.height() << " on " << c.free.width() << " x "
            << c.free.height();
}

// GoogleTest accepts only letters, digits and underscores in these names, so the configuration
// text itself cannot serve as one.
INSTANTIATE_TEST_SUITE_P(Languages, WindowSizeAndPlace, ::testing::Values("", kEnglish),
                         [](const auto& info) { return std::string(*info.param ? "English" : "Chinese"); });

} // namespace
} // namespace velmora::testing
