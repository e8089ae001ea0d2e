#pragma once

// A whole program with a pseudo-terminal at the wall port (COM3 without config.ini), for the
// unit dialogs: clicks in a dialog and what they sent, and mouse work on the wall grid.

#include "support/program_fixture.h"
#include "support/pty_peer.h"
#include "wall/wall_grid.h"

#include <QMouseEvent>

#include <memory>
#include <set>

namespace velmora::testing {

class UnitDialogTest : public ProgramFixture {
protected:
    // With config.ini written first when given.
    void startWithConfig(const QByteArray& ini = {})
    {
        if (!ini.isEmpty())
            writeConfig(ini);
        wall = std::make_unique<PtyPeer>(portFromConfig(ini));
        start();
        grid = &program->main()->grid();
        ASSERT_TRUE(program->link.channel(0).isOpen());
        ASSERT_TRUE(messages.messages.empty());
    }
    void TearDown() override
    {
        program.reset();
        wall.reset();
        ProgramFixture::TearDown();
    }

    // What one click in a dialog sent on the wall port, as spaced hex.
    QByteArray clickInAndRead(const char* window, const QString& name, int expectBytes = 7)
    {
        wall->clear();
        clickIn(window, name);
        return (expectBytes ? wall->waitFor(expectBytes) : wall->settle(30)).toHex(' ');
    }
    QByteArray clickAndRead(const QString& name, int expectBytes = 7)
    {
        wall->clear();
        click(name);
        return (expectBytes ? wall->waitFor(expectBytes) : wall->settle(30)).toHex(' ');
    }
    static QByteArray hex(const char* spaced) { return QByteArray(spaced).toLower(); }

    void press(int unit) { gridMouse(QEvent::MouseButtonPress, unit, Qt::LeftButton, Qt::LeftButton); }
    void release(int unit) { gridMouse(QEvent::MouseButtonRelease, unit, Qt::LeftButton, Qt::NoButton); }
    void dragTo(int unit) { gridMouse(QEvent::MouseMove, unit, Qt::NoButton, Qt::LeftButton); }
    // A double-click as the window system delivers it: press, release, double-click, release.
    void doubleClick(int unit)
    {
        press(unit);
        release(unit);
        gridMouse(QEvent::MouseButtonDblClick, unit, Qt::LeftButton, Qt::LeftButton);
        release(unit);
    }
    std::set<int> highlighted() const { return highlightedCells(*grid); }
    // The window as the registry holds it, created hidden when it does not exist.
    QWidget* ensured(const char* name)
    {
        ManagedWindow* w = program->windows.ensure(name);
        return w ? w->widget() : nullptr;
    }
    bool shown(const char* name) const
    {
        QWidget* w = window(name);
        return w && w->isVisible();
    }

    std::unique_ptr<PtyPeer> wall;
    WallGrid* grid = nullptr;

private:
    static int portFromConfig(const QByteArray& ini)
    {
        // Tests that write [Setting] give the wall port as ComPort0; without it a stored file
        // means COM4, no file COM3.
        const int at = ini.indexOf("ComPort0=");
        if (at >= 0)
            return ini.mid(at + 9, 2).trimmed().toInt();
        return ini.isEmpty() ? 3 : 4;
    }
};

} // namespace velmora::testing
