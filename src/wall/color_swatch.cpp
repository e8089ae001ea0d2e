/*
 * Makes a coloured label behave like a button for mouse, keyboard and assistive tools. Key presses
 * and accessible press actions both end in click(), which checks that the swatch is enabled and
 * emits the same clicked signal that a mouse click emits in ClickLabel. The accessible side is
 * reached through a factory that the first swatch registers with Qt.
 */
#include "color_swatch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace velmora {

namespace {

class SwatchAccessible final : public QAccessibleWidget {
public:
    explicit SwatchAccessible(ColorSwatch* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        // Press is listed first, ahead of the actions every widget offers.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<ColorSwatch*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space"), QStringLiteral("Return")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }
};

// Space and Return click a swatch, as they press a button.
bool clicksSwatch(const QKeyEvent& event)
{
    // The keypad flag is masked out because Enter on the keypad carries it; with any other
    // modifier, such as Ctrl, the key is not a click.
    const int key = event.key();
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

QAccessibleInterface* swatchFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ColorSwatch::staticMetaObject.className()))
        return new SwatchAccessible(static_cast<ColorSwatch*>(object));
    // A null result tells Qt to go on to the other factories.
    return nullptr;
}

} // namespace

ColorSwatch::ColorSwatch(const QColor& colour, const QString& name, QWidget* parent) : ClickLabel(parent)
{
    // A static local runs its initialiser once, so later swatches do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&swatchFactory);
        return true;
    }();
    (void)installed;
    // A label takes no focus by default; without this neither Tab nor the keys would reach the
    // swatch.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    setAccessibleDescription(
        QStringLiteral("RGB %1, %2, %3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
}

void ColorSwatch::click()
{
    if (isEnabled())
        emit clicked();
}

bool ColorSwatch::event(QEvent* event)
{
    // Accepting the override makes Qt deliver the key as an ordinary press to keyPressEvent
    // instead of firing a matching shortcut.
    if (event->type() == QEvent::ShortcutOverride && clicksSwatch(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return ClickLabel::event(event);
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    if (!clicksSwatch(*event)) {
        ClickLabel::keyPressEvent(event);
        return;
    }
    // Holding the key down clicks once; the repeats are swallowed here.
    if (!event->isAutoRepeat())
        click();
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    ClickLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Dotted in the caption's colour, which stands out on every swatch.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // A 20-pixel-high swatch gets its outline on rows 2 to 17, leaving two pixels free at either
    // edge.
    p.drawRect(rect().adjusted(2, 2, -3, -3));
}

} // namespace velmora
