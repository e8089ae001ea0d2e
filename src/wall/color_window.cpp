/*
 * Lets the operator give wall units their own colours and keeps these in the profile store. The
 * check box enables the swatches and is stored on each change; a swatch click moves the marker,
 * stores the colour for the selected units and repaints the grid. In the other direction the grid
 * calls the function from unselectedUnitColours, which looks up the window's switch and the stored
 * colour. LoadCustomColourSwitch joins the two at start-up.
 */
#include "color_window.h"

#include "color_swatch.h"
#include "config/value_parsing.h"
#include "ui/control_names.h"
#include "unit_numbering.h"
#include "wall_grid.h"

#include <QVBoxLayout>

namespace velmora {

// Top to bottom.
const std::array<long, kSwatchCount> kSwatchColours{
    0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0x004040,
    0xC00000, 0xC000C0, 0x0080FF, 0x400040, 0x404000, 0x000040,
};

namespace {
const QString kSection = QStringLiteral("PanelColor");
const QString kSwitchKey = QStringLiteral("PanelColorChecked");
const QString kMarker = QStringLiteral("***");

QString unitColourKey(int unit)
{
    return QStringLiteral("PanelColor%1").arg(unit);
}

// A thirty-second of the free width from the left edge, centred from top to bottom.
QPoint nearLeftEdge(const QRect& screen, const QSize& window)
{
    // On a screen 1920 wide a window 160 wide lands 1760 / 32 = 55 pixels from the left edge.
    return {screen.left() + (screen.width() - window.width()) / 32,
            screen.top() + (screen.height() - window.height()) / 2};
}
} // namespace

// Red sits in the lowest byte: 0x0080FF gives red 255, green 128, blue 0.
QColor colourFromStored(long bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

long storedFromColour(const QColor& colour)
{
    return static_cast<long>(colour.red()) | static_cast<long>(colour.green()) << 8 |
           static_cast<long>(colour.blue()) << 16;
}

QString swatchName(int swatch)
{
    // Padding to six digits keeps leading zeros, so 0x0000C0 reads "&H0000C0". The at() call
    // throws on an index outside the table.
    return QStringLiteral("&H%1").arg(kSwatchColours.at(swatch), 6, 16, QLatin1Char('0')).toUpper();
}

QColor storedUnitColour(const ProfileStore& store, int unit)
{
    // A missing key defaults to white, and a text that does not parse ends up white as well.
    const auto stored = parseColour(store.ReadIni(kSection, unitColourKey(unit), QStringLiteral("&HFFFFFF")));
    return stored ? colourFromStored(*stored) : QColor(Qt::white);
}

Color::Color(AppContext& context) : Dialog("Color", context.windows), context_(context)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setPalette(QPalette()); // the one window without the program's back colour
    setAutoFillBackground(false);
    setWindowTitle(QStringLiteral("颜色设置"));
    auto* layout = new QVBoxLayout(this);
    check1_ = new QCheckBox(QStringLiteral("幕墙颜色自定义"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    layout->addWidget(check1_);
    for (int i = 0; i < kSwatchCount; ++i) {
        auto* swatch = new ColorSwatch(colourFromStored(kSwatchColours[i]), swatchName(i), this);
        swatch->setObjectName(indexedName("Label1", i));
        swatch->setFixedHeight(20);
        swatches_[i] = swatch;
        layout->addWidget(swatch);
        connect(swatch, &ColorSwatch::clicked, this, [this, i] { swatchClicked(i); });
    }
    connect(check1_, &QCheckBox::toggled, this, &Color::switchChanged);
}

void Color::load()
{
    placeOnScreen(&nearLeftEdge);
    // Needed because toggled fires only on a change: with the box unchecked from the start,
    // switchChanged has not run and the swatches would still be enabled.
    for (ColorSwatch* swatch : swatches_)
        swatch->setEnabled(check1_->isChecked());
}

void Color::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtColorSelect);
    check1_->setText(t.TxtUseCustomColor);
}

void Color::switchChanged(bool on)
{
    // Also reached through setCustomColours, so a start-up that turns the switch on writes the
    // value back.
    context_.store.WriteIni(kSection, kSwitchKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    for (ColorSwatch* swatch : swatches_)
        swatch->setEnabled(on);
    // Like every other repaint, the selection keeps its highlight.
    if (WallGrid* grid = context_.wallGrid())
        grid->repaintSelection(true);
}

void Color::swatchClicked(int swatch)
{
    if (swatch < 0 || swatch >= kSwatchCount || !check1_->isChecked())
        return;
    // Clears the other captions, so one swatch at most carries the marker.
    for (int i = 0; i < kSwatchCount; ++i)
        swatches_[i]->setText(i == swatch ? kMarker : QString());
    PaintSelectedUnits(swatch);
}

void Color::PaintSelectedUnits(int swatch)
{
    WallGrid* grid = context_.wallGrid();
    if (!grid || swatch < 0 || swatch >= kSwatchCount)
        return;
    const SharedState& state = context_.state;
    const int h = state.settings.Hnumber;
    const QColor colour = colourFromStored(kSwatchColours[swatch]);
    // Units count from 1; unitColumn and unitRow turn the number into a grid position using the
    // wall's width h.
    for (int u = 1; u <= grid->cellCount(); ++u) {
        const bool selected = state.selection.contains(unitColumn(h, u), unitRow(h, u));
        // The colour is stored in decimal, 0x0080FF as "33023", under the unit's own key.
        if (selected)
            context_.store.WriteIni(kSection, unitColourKey(u), QString::number(kSwatchColours[swatch]));
        // Both lists are indexed by unit number, so unit 16 needs at least 17 entries. A unit
        // beyond either list is captioned with empty source and matrix texts.
        const bool labelled = u < static_cast<int>(state.UnitSourceLabel.size()) &&
                              u < static_cast<int>(state.UnitMatrixLabel.size());
        const QString caption =
            labelled ? cellCaption(u, state.UnitSourceLabel[u], state.UnitMatrixLabel[u], false)
                     : cellCaption(u, QString(), QString(), false);
        // Unselected cells are repainted in the colour they already have; just their caption is
        // renewed.
        grid->paintCell(u, selected ? colour : grid->cellColour(u), caption);
    }
}

std::function<QColor(int)> unselectedUnitColours(WindowRegistry& windows, const ProfileStore& store)
{
    // Both references are captured, so the registry and the store must outlive the returned
    // function.
    return [&windows, &store](int unit) {
        const auto* color = dynamic_cast<const Color*>(windows.ensure("Color"));
        return color && color->customColoursOn() ? storedUnitColour(store, unit) : QColor(Qt::white);
    };
}

void LoadCustomColourSwitch(WindowRegistry& windows, const ProfileStore& store, WallGrid& grid)
{
    // The colour function is set before the switch, so it is in place when switchChanged asks the
    // grid to repaint.
    grid.setUnselectedColour(unselectedUnitColours(windows, store));
    const bool on = parseSwitch(store.ReadIni(kSection, kSwitchKey, QStringLiteral("0"))).value_or(false);
    if (auto* color = dynamic_cast<Color*>(windows.ensure("Color")))
        color->setCustomColours(on);
}

} // namespace velmora
