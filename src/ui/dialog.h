#pragma once

// A dialog of the program: a top-level window with the program's back colour that the registry
// created, with a fixed border and no maximise box. Its close button (or a button that closes it)
// destroys it; hide() keeps it. Escape does what its cancel button does, or what its close button
// does where it has none; Return what its default button does.

#include "window_registry.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace velmora {

// Where a window of the given outer size stands on the given screen area.
using Placement = QPoint (*)(const QRect& screen, const QSize& window);
// Centred on the screen.
QPoint centredOnScreen(const QRect& screen, const QSize& window);
// Where the placement puts a window on a screen: a window larger than the screen's free area
// (without panels and docks) still has its top-left corner, so its title and menus, on that area.
QPoint placedOnScreen(Placement placement, const QRect& screen, const QRect& available, const QSize& window);
// Moves the window, by its outer frame, to where the placement puts it on its screen.
void placeOnScreen(QWidget& window, Placement placement);

// The size and place of a window with a fixed border. It takes the size its contents ask for,
// and at least its designed size. Its place is taken when it loads, and once more when it is
// first shown: only then are the sizes of its controls final. After that it stays where the
// operator puts it.
class WindowGeometry {
public:
    void setDesignedSize(QSize size) { designed_ = size; }
    void place(QWidget& window, Placement placement);
    // To be called from the window's event(), after the window has handled the event.
    void handle(QWidget& window, const QEvent& event);

private:
    void fixSize(QWidget& window) const;

    QSize designed_;
    Placement placement_ = nullptr;
    bool shown_ = false;
};

class Dialog : public QWidget, public ManagedWindow {
public:
    // name: the window's system name, its objectName and its registry key.
    Dialog(const char* name, WindowRegistry& windows, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    const char* windowName() const { return name_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The button Escape clicks: its cancel, close or exit button.
    void setCancelButton(QAbstractButton* button) { cancel_ = button; }
    // The button Return clicks (unless the focus is on another push button, which Return clicks
    // as Space does), drawn as the default button: its OK or confirm button.
    void setDefaultButton(QPushButton* button);
    // The size the window is designed at: it takes it and grows only where its contents need more.
    void setDesignedSize(QSize size) { geometry_.setDesignedSize(size); }
    void placeOnScreen(Placement placement) { geometry_.place(*this, placement); }
    // Centred on the screen, as every dialog places itself when it loads.
    void centreOnScreen() { placeOnScreen(&centredOnScreen); }

    WindowRegistry& windows_;

private:
    const char* name_;
    WindowGeometry geometry_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QPushButton> default_;
};

} // namespace velmora
