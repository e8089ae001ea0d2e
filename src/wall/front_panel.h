#pragma once

// The front panel of the main window: power, single/multi-screen mode, the eight source buttons
// and the tab control with the adjustment rows and function buttons. Every button sends one
// unit frame to the selection, except the two that open the ADC and white-balance windows.

#include "serial/serial_link.h"
#include "state/shared_state.h"
#include "text/ui_text.h"
#include "ui/step_buttons.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

namespace velmora {

class WallGrid;

struct InputSource {
    const char* name;    // also the label text after its leading blank
    std::uint8_t code;   // InputSourceCode
    const char* caption; // on its button
};

// Button Command5(i) for i = 0..7.
extern const std::array<InputSource, 8> kInputSources;

// A label that reports a click, for the captions beside the small mode options.
// A caption that clicks like a button: left press and release both inside it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

class FrontPanel : public QWidget {
    Q_OBJECT
public:
    FrontPanel(SharedState& state, SerialLink& link, WallGrid& grid, QWidget* parent = nullptr);

    void applyTexts(const UiText& text);
    // Who opens the ADC and white-balance windows (Command6(2) and Command6(8)).
    void setWindowOpener(std::function<void(const char* window)> open) { openWindow_ = std::move(open); }

    QGroupBox* powerFrame() const { return frame1_; }
    QGroupBox* modeFrame() const { return frame4_; }
    QGroupBox* sourceFrame() const { return frame2_; }
    // The tab control stands below the wall; the window that holds the panel places it.
    QTabWidget* tabs() const { return tabs_; }

private:
    void sourceClicked(int i);
    void functionClicked(int i);
    void keepTabOnSelectedOption();
    void singleScreenClicked();
    void singleLabelClicked();
    void groupLabelClicked();

    SharedState& state_;
    SerialLink& link_;
    WallGrid& grid_;
    std::function<void(const char*)> openWindow_;

    QGroupBox* frame1_;
    QGroupBox* frame4_;
    QGroupBox* frame2_;
    QTabWidget* tabs_;
    QPushButton* powerOn_;
    QPushButton* powerOff_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    std::array<ClickLabel*, 2> modeLabels_{};
    std::array<QLabel*, 18> rowLabels_{};
    std::array<StepButtons, 18> stepButtons_{};
    std::array<QPushButton*, 12> functionButtons_{};
};

} // namespace velmora
