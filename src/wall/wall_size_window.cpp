/*
 * Takes a new wall size from two lists, checks both sides, saves them and rebuilds the unit grids.
 * OK stores the size in the shared settings first, because the grid rebuild reads it from there.
 * The rebuild is a free function on the context, so it can run after the window has closed.
 */
#include "wall_size_window.h"

#include "config/value_parsing.h"
#include "ui/accessibility.h"
#include "ui/window_roles.h"
#include "wall_grid.h"

#include "ui/control_names.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace velmora {

std::optional<int> wallSide(const QString& text)
{
    const auto v = parseWholeNumber(text);
    // The range is checked before the value is narrowed to int: "15" passes, "0" and "16" give
    // nothing.
    if (!v || *v < 1 || *v > kMaxWallSide)
        return std::nullopt;
    return static_cast<int>(*v);
}

void applyNewWallSize(AppContext& context)
{
    // The wall grid renews the labels itself only when their number is wrong. From 4x3 to 3x4
    // there are 12 units both times, so without this call old labels would stay on cells that have
    // moved.
    context.state.resetUnitLabels();
    // Custom colours come back with the next repaint; a new size starts white.
    if (WallGrid* grid = context.wallGrid())
        grid->rebuildWhite();
    // The matrix settings window is created anew if it was closed.
    if (auto* host = dynamic_cast<ConnectionGridHost*>(context.windows.ensure("Matrix")))
        host->rebuildConnectionGrid();
    // This sets only the selection state; the rebuild left every cell white, so unit 1 is painted
    // by hand.
    context.state.selection.selectOnly(1, 1);
    if (WallGrid* grid = context.wallGrid())
        grid->paintCell(1, kSelectedCellColour, QStringLiteral(" 1"));
}

Num::Num(AppContext& context) : Dialog("Num", context.windows), context_(context)
{
    auto* layout = new QGridLayout(this);
    label1_ = makeControl<QLabel>(this, "Label1");
    label2_ = makeControl<QLabel>(this, "Label2");
    combo1_ = makeTypedList(this, "Combo1");
    combo2_ = makeTypedList(this, "Combo2");
    label1_->setBuddy(combo1_);
    label2_->setBuddy(combo2_);
    ok_ = makeControl<QPushButton>(this, "Command1");
    cancel_ = makeControl<QPushButton>(this, "Command2");
    layout->addWidget(label1_, 0, 0);
    layout->addWidget(combo1_, 0, 1);
    layout->addWidget(label2_, 1, 0);
    layout->addWidget(combo2_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons, 2, 0, 1, 2);
    connect(ok_, &QPushButton::clicked, this, &Num::okClicked);
    connect(cancel_, &QPushButton::clicked, this, &Num::cancelClicked);
    setDefaultButton(ok_);
    setCancelButton(cancel_);
}

void Num::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    for (QComboBox* combo : {combo1_, combo2_}) {
        combo->clear();
        for (int n = 1; n <= kMaxWallSide; ++n)
            combo->addItem(QString::number(n));
    }
    // Set after the lists are filled, because clear() and the first addItem() change the current
    // text.
    combo1_->setCurrentText(QString::number(context_.state.settings.Hnumber));
    combo2_->setCurrentText(QString::number(context_.state.settings.Vnumber));
}

void Num::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtWallSizeCaption);
    setLabelCaption(label1_, t.TxtHorUnitSum);
    setLabelCaption(label2_, t.TxtVerUnitSum);
    ok_->setText(t.TxtOk);
    cancel_->setText(t.TxtCancel);
}

void Num::okClicked()
{
    const auto h = wallSide(combo1_->currentText());
    const auto v = wallSide(combo2_->currentText());
    if (!h || !v)
        return;                     // not a size the wall can have: the window stays open and nothing changes
    AppContext& context = context_; // this window is gone once it has closed
    // Both sides have passed the check by now, so a bad second entry never leaves the first one
    // applied alone.
    context.state.settings.Hnumber = *h;
    context.state.settings.Vnumber = *v;
    SaveConfig(context.store, context.state.settings);
    hide();
    close();
    applyNewWallSize(context);
}

void Num::cancelClicked()
{
    hide();
    close();
}

} // namespace velmora
