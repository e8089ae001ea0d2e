#include "dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace velmora {

namespace {

// Screen readers present a plain top-level widget as a filler; every dialog is a dialog to them.
QAccessibleInterface* dialogAccessible(const QString&, QObject* object)
{
    auto* dialog = dynamic_cast<Dialog*>(object);
    return dialog ? new QAccessibleWidget(dialog, QAccessible::Dialog) : nullptr;
}

} // namespace

QPoint centredOnScreen(const QRect& screen, const QSize& window)
{
    return {screen.left() + (screen.width() - window.width()) / 2,
            screen.top() + (screen.height() - window.height()) / 2};
}

QPoint placedOnScreen(Placement placement, const QRect& screen, const QRect& available, const QSize& window)
{
    const QPoint at = placement(screen, window);
    return {std::max(at.x(), available.left()), std::max(at.y(), available.top())};
}

void placeOnScreen(QWidget& window, Placement placement)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.move(placedOnScreen(placement, screen->geometry(), screen->availableGeometry(),
                               window.frameGeometry().size()));
}

void WindowGeometry::place(QWidget& window, Placement placement)
{
    placement_ = placement;
    fixSize(window);
    placeOnScreen(window, placement_);
}

void WindowGeometry::handle(QWidget& window, const QEvent& event)
{
    // Texts and lists change the contents while the window is hidden as well.
    if (event.type() == QEvent::LayoutRequest)
        fixSize(window);
    if (event.type() == QEvent::Show && !event.spontaneous() && !shown_) {
        shown_ = true;
        fixSize(window);
        if (placement_)
            placeOnScreen(window, placement_);
    }
}

void WindowGeometry::fixSize(QWidget& window) const
{
    QLayout* layout = window.layout();
    if (!layout)
        return;
    // The layout itself never sizes the window: its own fixed size would leave out the designed one.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    window.ensurePolished();
    layout->activate();
    window.setFixedSize(layout->totalSizeHint().expandedTo(designed_));
}

Dialog::Dialog(const char* name, WindowRegistry& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      windows_(windows), name_(name)
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(&dialogAccessible);
        return true;
    }();
    setObjectName(QLatin1String(name));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    setPalette(p);
}

bool Dialog::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    geometry_.handle(*this, *event);
    return handled;
}

void Dialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    windows_.forget(name_, this);
}

void Dialog::setDefaultButton(QPushButton* button)
{
    if (default_)
        default_->setDefault(false);
    default_ = button;
    if (button)
        button->setDefault(true);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // A key the focused control did not take; with Ctrl, Alt or Meta it is no dialog key.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The keys click the buttons, so they do exactly what a click does, and nothing where a
    // click would do nothing.
    auto clickIfUsable = [](QAbstractButton* button) {
        if (button && button->isVisible() && button->isEnabled())
            button->click();
    };
    switch (event->key()) {
    case Qt::Key_Escape:
        if (cancel_)
            clickIfUsable(cancel_);
        else
            close(); // as its close button
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        clickIfUsable(focused && focused->window() == this ? focused : default_.data());
        break;
    }
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace velmora
