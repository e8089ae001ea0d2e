#pragma once

// The run's shared state: one object owned by main(), handed to every window by reference.

#include "config/settings.h"
#include "text/ui_text.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace velmora {

// The rectangle between two corners, given in any order, inclusive; columns and rows from 1.
struct UnitSelection {
    int SelStartCol = 1;
    int SelStartRow = 1;
    int SelEndCol = 1;
    int SelEndRow = 1;

    int minCol() const { return std::min(SelStartCol, SelEndCol); }
    int maxCol() const { return std::max(SelStartCol, SelEndCol); }
    int minRow() const { return std::min(SelStartRow, SelEndRow); }
    int maxRow() const { return std::max(SelStartRow, SelEndRow); }
    bool contains(int col, int row) const
    {
        return col >= minCol() && col <= maxCol() && row >= minRow() && row <= maxRow();
    }
    void selectOnly(int col, int row) { SelStartCol = SelEndCol = col, SelStartRow = SelEndRow = row; }
};

struct SharedState {
    Settings settings;
    UnitSelection selection;
    // Indexed by unit number 1..N; index 0 has no unit.
    std::vector<QString> UnitSourceLabel;
    std::vector<QString> UnitMatrixLabel;
    int CurrentUnit = 1;
    bool UiLocked = false;
    int MatrixDelayMs = 0;
    int CurrentPortIndex = 0;
    UiText text;
    // Set once the main window closes: every paced batch stops at its next wait.
    bool ProgramEnding = false;
    // A user-mode recall is under way. It outlives its window, so the fact lives here: a Mode
    // window made anew meanwhile starts no second recall either.
    bool ModeRecalling = false;

    int unitCount() const { return settings.Hnumber * settings.Vnumber; }
    // Fresh empty label tables for the wall size in effect.
    void resetUnitLabels()
    {
        UnitSourceLabel.assign(unitCount() + 1, QString());
        UnitMatrixLabel.assign(unitCount() + 1, QString());
    }
};

} // namespace velmora
