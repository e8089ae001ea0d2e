#pragma once

// A swatch of the colour window: a coloured bar that works as a button. It takes the focus,
// Space or Return on it clicks it, and assistive tools see a button named by its colour.

#include "front_panel.h"

namespace velmora {

class ColorSwatch final : public ClickLabel {
    Q_OBJECT
public:
    // name: how the swatch is called to assistive tools.
    ColorSwatch(const QColor& colour, const QString& name, QWidget* parent = nullptr);

    // What a mouse click does; nothing while the swatch is disabled.
    void click();

protected:
    // Space and Return are the swatch's own, before any shortcut of its window.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
