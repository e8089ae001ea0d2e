#pragma once

// A whole program run in a temporary folder, driven through its real windows.

#include "app/program.h"
#include "batch_wait.h"
#include "message_recorder.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace velmora {
class UnitCellGrid;
}

namespace velmora::testing {

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes config.ini before the start.
    void writeConfig(const QByteArray& contents);
    QByteArray readConfig() const;
    QString configPath() const { return dir.filePath(QStringLiteral("config.ini")); }

    Main& start();

    // The control of that name: it must exist and be enabled.
    template <typename T = QWidget> T* control(const QString& name)
    {
        T* w = program->main()->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (w) {
            EXPECT_TRUE(w->isEnabled()) << name.toStdString();
        }
        return w;
    }
    void click(const QString& name);

    // The window of that system name as the registry holds it now, nullptr when it does not exist.
    QWidget* window(const char* name) const
    {
        ManagedWindow* w = program->windows.find(name);
        return w ? w->widget() : nullptr;
    }
    // A control of a dialog: the dialog and the control must exist, and the control be enabled.
    template <typename T = QWidget> T* dialogControl(const char* windowName, const QString& name)
    {
        QWidget* w = window(windowName);
        EXPECT_NE(w, nullptr) << windowName;
        T* c = w ? w->findChild<T*>(name) : nullptr;
        EXPECT_NE(c, nullptr) << windowName << " " << name.toStdString();
        if (c) {
            EXPECT_TRUE(c->isEnabled()) << windowName << " " << name.toStdString();
        }
        return c;
    }
    // A mouse event at the centre of a cell of the main window's wall grid.
    void gridMouse(QEvent::Type type, int unit, Qt::MouseButton button, Qt::MouseButtons held);
    void clickIn(const char* windowName, const QString& name)
    {
        if (auto* b = dialogControl<QAbstractButton>(windowName, name))
            QTest::mouseClick(b, Qt::LeftButton);
    }

    // The units a grid paints in the selection colour.
    static std::set<int> highlightedCells(const UnitCellGrid& grid);
    // The main window active and its wall grid focused, as a keyboard user has them.
    void focusWallGrid();

    // Runs the event loop until every paced batch has ended.
    bool finishBatches(int timeoutMs = 20000) { return waitForBatches(program->link, timeoutMs); }

    QTemporaryDir dir;
    MessageRecorder messages;
    SystemClock clock;
    std::unique_ptr<Program> program;
};

} // namespace velmora::testing
