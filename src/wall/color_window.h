#pragma once

// Unit colours: the custom-colour switch and a palette of twelve swatches. A swatch paints the
// selected cells of the wall grid and stores their colour per unit; while the switch is on the
// grid shows every unselected cell in its stored colour.

#include "front_panel.h"
#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QCheckBox>
#include <QColor>

#include <array>
#include <functional>

namespace velmora {

class ColorSwatch;

inline constexpr int kSwatchCount = 12;

// Swatch i's colour as stored: the 0xBBGGRR value.
extern const std::array<long, kSwatchCount> kSwatchColours;

// Swatch i as the window names its colour: the colour number, "&H0080FF".
QString swatchName(int swatch);

// A stored 0xBBGGRR value as a colour, and back.
QColor colourFromStored(long bgr);
long storedFromColour(const QColor& colour);

// Unit u's stored colour; white when it was never painted or is not a colour.
QColor storedUnitColour(const ProfileStore& store, int unit);

class Color final : public Dialog {
    Q_OBJECT
public:
    explicit Color(AppContext& context);

    void load() override;
    // Only the walk over all windows captions it; until then it shows its built-in captions.
    void applyTexts(const UiText& text) override;

    bool customColoursOn() const { return check1_->isChecked(); }
    // Sets the switch as the operator would; a change runs its handling.
    void setCustomColours(bool on) { check1_->setChecked(on); }
    // Paints the selected cells with swatch i, stores their colour and reprints every cell.
    void PaintSelectedUnits(int swatch);

private:
    void switchChanged(bool on);
    void swatchClicked(int swatch);

    AppContext& context_;
    QCheckBox* check1_;
    std::array<ColorSwatch*, kSwatchCount> swatches_{};
};

// The colour of a cell that is not highlighted: its stored colour while the colour window's
// switch is on, white otherwise. Asks the registry each time, so a closed colour window comes
// back with the switch off.
std::function<QColor(int unit)> unselectedUnitColours(WindowRegistry& windows, const ProfileStore& store);

// The start-up step: the wall grid takes its colours from the switch, and the switch is set from
// config.ini, which creates the colour window hidden.
void LoadCustomColourSwitch(WindowRegistry& windows, const ProfileStore& store, WallGrid& grid);

} // namespace velmora
