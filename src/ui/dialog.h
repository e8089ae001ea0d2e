#pragma once

// A dialog of the program: a top-level window with the program's back colour that the registry
// created, with a fixed border and no maximise box. Its close button (or a button that closes it)
// destroys it; hide() keeps it.

#include "window_registry.h"

#include <QWidget>

namespace velmora {

// The window at its size hint, centred on its screen.
void centreOnScreen(QWidget& window);

class Dialog : public QWidget, public ManagedWindow {
public:
    // name: the window's system name, its objectName and its registry key.
    Dialog(const char* name, WindowRegistry& windows, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    const char* windowName() const { return name_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The border is fixed: the window always takes the size its contents ask for.
    void showEvent(QShowEvent* event) override;
    // Centred on the screen, as every dialog places itself when it loads.
    void centreOnScreen() { velmora::centreOnScreen(*this); }

    WindowRegistry& windows_;

private:
    const char* name_;
};

} // namespace velmora
