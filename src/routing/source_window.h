#pragma once

// The two source windows: `MatrixSource` chooses the source of the selected units, labels their
// cells and, with matrix use ticked, routes a matrix input to every one of them, paced unit by
// unit; `MatrixSourcePIP` does the same for the sub-window of those units, without labels and
// without the single-screen box. OK and Cancel close (destroy) either window.

#include "matrix_route.h"
#include "ui/app_context.h"
#include "ui/dialog.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velmora {

class SourceWindow : public Dialog {
    Q_OBJECT
public:
    void load() override;
    void applyTexts(const UiText& text) override;

    // True while its routing batch runs.
    bool routing() const { return routing_; }

protected:
    // pip: the picture-in-picture twin.
    SourceWindow(const char* name, bool pip, AppContext& context);

private:
    const MatrixSourceEntry* source() const;
    void sourceChosen(int position);
    void inputChosen(int position);
    void singleScreenToggled(bool on);
    void matrixToggled(bool on);
    void FillMatrixInputs();
    // A kind without a brand cannot keep the matrix box ticked. False when the window is gone.
    bool brandCheck();
    void okClicked();
    void LoadMatrixDelay();
    // done runs once every unit was routed, not when the window went first.
    void RouteMatrixToSelection(std::function<void()> done);
    // One unit of the routing: its switching command, then its label.
    void routeUnit(int unit);
    void SwitchMatrixForUnit(int unit);
    std::optional<int> brandPosition(MatrixKind kind) const;

    const bool pip_;
    AppContext& context_;
    QGroupBox* frame1_;
    QLabel* label1_;
    QComboBox* combo1_;
    QCheckBox* check1_ = nullptr; // the source window only
    QLabel* label2_;
    QComboBox* combo2_;
    QCheckBox* check2_;
    QPushButton* command1_;
    QPushButton* command2_;
    bool routing_ = false;
};

class MatrixSource final : public SourceWindow {
public:
    explicit MatrixSource(AppContext& context) : SourceWindow("MatrixSource", false, context) {}
};

class MatrixSourcePIP final : public SourceWindow {
public:
    explicit MatrixSourcePIP(AppContext& context) : SourceWindow("MatrixSourcePIP", true, context) {}
};

} // namespace velmora
