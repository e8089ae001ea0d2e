#pragma once

// The roaming window: mode and step buttons for the units' sub-window, and a scaled model of
// the selection in which the operator drags and resizes the sub-window's rectangle. Letting go
// of the rectangle or a handle on the area, the rectangle or the window's background sends the
// rectangle's edges to the selection as percentages; a drop anywhere else sends nothing.

#include "roam_area.h"
#include "roam_geometry.h"
#include "ui/app_context.h"
#include "ui/dialog.h"
#include "ui/step_buttons.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>

namespace velmora {

class Roaming final : public Dialog {
    Q_OBJECT
public:
    explicit Roaming(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

    const RoamBox& roamWindow() const { return window_; }
    const RoamHandles& handles() const { return handles_; }
    RoamArea* area() const { return area_; }

protected:
    bool event(QEvent* event) override;

private:
    enum class DragState { Idle, Moving, Resizing };
    // What lies under the cursor while a drag goes on.
    enum class Site { Area, Window, Form, OtherControl, WallGrid, Elsewhere };

    void command1Clicked(int i);
    void command2Clicked(int i);
    void command3Clicked(int i);
    void image1MouseDown(Qt::MouseButton button, QPointF global);
    void handleMouseDown(RoamPart handle);
    void dragMove(QPointF global);
    void dragRelease(QPointF global);
    void areaDragOver(QPoint at, bool leaving);
    void image1DragOver(QPoint at);

    void drawSelectionGrid();
    void PlaceHandles();
    // The drop's frames as one paced batch after any batch before it; sent runs once both went
    // (not when the program's end stopped them).
    void SendRoamGeometry(RoamPart dragged, std::function<void()> sent);

    Site siteAt(QPointF global) const;
    QPoint areaTwips(QPointF global) const;
    RoamPiece* handleWidget(RoamPart part) const;
    void showHandles(bool right, bool bottom, bool corner);
    // Puts the widgets where the model says.
    void syncPieces();

    AppContext& context_;
    RoamArea* area_;
    RoamPiece* image1_;
    std::array<RoamPiece*, 3> handleWidgets_{}; // Image2, Image3, Image4
    std::array<QPushButton*, 5> command3_{};
    std::array<StepButtons, 4> steps_{}; // Command1(i) and Command2(i)
    std::array<QLabel*, 4> label1_{};
    std::array<QGroupBox*, 4> frame3_{};

    RoamBox window_ = kInitialRoamWindow;
    RoamHandles handles_ = initialRoamHandles();
    int DragOffsetX = 0;
    int DragOffsetY = 0;
    DragState drag_ = DragState::Idle;
    RoamPart dragged_ = RoamPart::Window;
    Site lastSite_ = Site::Elsewhere;
};

} // namespace velmora
