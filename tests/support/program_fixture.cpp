/*
 * Runs a whole Program for each test, in a temporary folder, and drives it with synthetic Qt
 * events. SetUp builds the program without starting it, so a test can write its config first and
 * then call start(). The grid and control helpers go through the main window, so they are for use
 * after that.
 */
#include "program_fixture.h"

#include "wall/wall_grid.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

namespace velmora::testing {

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // No real port is ever touched: every COM port names a path that does not exist unless a
    // test points it at a pseudo-terminal.
    for (int n = 1; n <= 16; ++n)
        qputenv(("VELMORA_COM" + std::to_string(n)).c_str(),
                dir.filePath(QStringLiteral("no-such-port")).toLocal8Bit());
    program = std::make_unique<Program>(dir.path(), messages, clock);
}

std::set<int> ProgramFixture::highlightedCells(const UnitCellGrid& grid)
{
    std::set<int> units;
    for (int u = 1; u <= grid.cellCount(); ++u)
        if (grid.cellColour(u) == kSelectedCellColour)
            units.insert(u);
    return units;
}

void ProgramFixture::focusWallGrid()
{
    QWidget* main = program->main();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    program->main()->grid().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(program->main()->grid().hasFocus());
}

void ProgramFixture::TearDown()
{
    // The program goes first, while the folder, recorder and clock it was built with still exist.
    program.reset();
    for (int n = 1; n <= 16; ++n)
        qunsetenv(("VELMORA_COM" + std::to_string(n)).c_str());
}

void ProgramFixture::writeConfig(const QByteArray& contents)
{
    QFile f(configPath());
    // A fatal assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
}

// A file that cannot be opened reads as empty, just like an empty one.
QByteArray ProgramFixture::readConfig() const
{
    program->store.flush(); // the step's writes, which otherwise reach the file when it ends
    QFile f(configPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

Main& ProgramFixture::start()
{
    return program->start();
}

void ProgramFixture::gridMouse(QEvent::Type type, int unit, Qt::MouseButton button, Qt::MouseButtons held)
{
    WallGrid& grid = program->main()->grid();
    const QPointF at = grid.cellRect(unit).center();
    // Button is the one that changed, held the ones down during the event. sendEvent returns after
    // handling, so results can be checked at once.
    QMouseEvent e(type, at, grid.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &e);
}

void ProgramFixture::click(const QString& name)
{
    if (auto* b = control<QAbstractButton>(name))
        QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace velmora::testing
