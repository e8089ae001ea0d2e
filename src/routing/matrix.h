#pragma once

// The matrix settings window: per matrix kind its brand, number of inputs, address and delay
// (one tab each), and the connection map from matrix outputs to wall units. Its lists are the
// run's live copy of the kind settings: other windows read them as they stand, confirmed or not.
// OK stores and hides, Cancel only hides; the close button destroys it, and the next use
// creates it anew from config.ini.

#include "state/matrix_kind.h"
#include "ui/app_context.h"
#include "ui/dialog.h"
#include "ui/window_roles.h"

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace velmora {

class ConnectionGrid;

// A kind's list positions as they stand; empty while the list has no entry selected yet (the
// window is still being created).
struct MatrixKindChoice {
    std::optional<int> brand;
    std::optional<int> inputTotal; // number of inputs minus 1
    std::optional<int> address;
    std::optional<int> delay;
};

class Matrix final : public Dialog, public ConnectionGridHost {
    Q_OBJECT
public:
    explicit Matrix(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;
    void rebuildConnectionGrid() override { CreateConnectionGrid(); }

    // The live copy, read by the source windows, the input names and the output dialog.
    MatrixKindChoice kindChoice(MatrixKind kind) const;
    // The kind of the tab shown.
    MatrixKind shownKind() const;
    // The processor input the connection grid shows and edits (the text of Combo5).
    QString processorInput() const;

    void CreateConnectionGrid();
    void RefreshConnectionGrid();
    // Reprints every cell's value without touching the colours.
    void RepaintConnectionGrid();

private:
    struct KindRow {
        QComboBox* brand = nullptr;
        QComboBox* inputTotal = nullptr;
        QComboBox* address = nullptr;
        QComboBox* delay = nullptr;
        std::array<QLabel*, 4> labels{}; // brand, input total, address, delay
        QPushButton* inputNames = nullptr;
    };

    void UpdateMatrixFields();
    void tabChanged(int tab);
    void okClicked();
    void cancelAll();
    void oneToOne();
    void cellClicked(int unit);
    void cellDoubleClicked(int unit);
    void printCell(int unit, const QColor& back);
    void writeWholeMap(bool oneToOne);

    AppContext& context_;
    QTabWidget* tabs_;
    std::array<KindRow, 4> rows_;
    std::array<QComboBox*, 18> combos_{}; // Combo1..Combo17 by number; 0 unused
    QGroupBox* frame1_;
    QLabel* label4_;
    QLabel* label5_;
    QComboBox* combo5_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
    QPushButton* command4_;
    ConnectionGrid* grid_;
};

// The matrix settings window as it stands, created anew from config.ini when it does not exist.
Matrix* matrixWindow(WindowRegistry& windows);

} // namespace velmora
