/*
 * Gives dialogs their shared flags, back colour and close handling, and centres a window on its
 * screen. A close hands the dialog to the registry, which deletes it later, so the object stays
 * valid until its handler has returned.
 */
#include "dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

namespace velmora {

Dialog::Dialog(const char* name, WindowRegistry& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      windows_(windows), name_(name)
{
    setObjectName(QLatin1String(name));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    setPalette(p);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    windows_.forget(name_, this);
}

void Dialog::showEvent(QShowEvent* event)
{
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    QWidget::showEvent(event);
}

void centreOnScreen(QWidget& window)
{
    // Polishing and sizing come first because centring needs the final size: 400 pixels on a 1920
    // wide screen at left 0 gives x = 760.
    window.ensurePolished();
    window.adjustSize();
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}

} // namespace velmora
