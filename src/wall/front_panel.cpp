/*
 * Builds the operator's front panel and turns its clicks into wall commands. Three constant tables
 * describe the inputs, the adjustment rows and the function buttons; the constructor walks them to
 * create and connect widgets, and applyTexts walks them again to caption them. Most clicks go
 * straight to the serial link, a source click also updates the grid, and two function buttons open
 * a window through openWindow_. Table positions serve as indexes into the widget arrays and as
 * numbers in object names, so entries can't be reordered freely.
 */
#include "front_panel.h"

#include "wall_grid.h"

#include "ui/control_names.h"
#include "ui/step_buttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace velmora {

// The position of an entry is the number in its Command5 name and the argument of sourceClicked.
// The order on screen comes from kSourceButtonOrder instead, which puts VIDEO 3, entry 7, in third
// place.
const std::array<InputSource, 8> kInputSources{{
    {"VIDEO1", 0x00, "VIDEO 1"},
    {"VIDEO2", 0x01, "VIDEO 2"},
    {"YPbPr", 0x0B, "YPbPr"},
    {"VGA", 0x0C, "VGA"},
    {"DVI", 0x0E, "DVI"},
    {"HDMI", 0x0F, "HDMI"},
    {"S-VIDEO", 0x09, "S-VIDEO"},
    {"VIDEO3", 0x02, "VIDEO 3"},
}};

namespace {

// Top to bottom in the source frame.
constexpr std::array<int, 8> kSourceButtonOrder{0, 1, 7, 2, 3, 4, 5, 6};

using TextField = QString UiText::*;

// One caption with a down and an up button; both send the same code, with value 0 for down and 1
// for up.
struct AdjustmentRow {
    // Index of the tab page, 0 to 4, used unchecked to index the page arrays in the constructor.
    int page;
    TextField caption;
    std::uint8_t code;
};

// Within a page the table order is the layout order, since rows are placed as they are met.
constexpr std::array<AdjustmentRow, 18> kRows{{
    {0, &UiText::TxtContrast, 0x40},
    {0, &UiText::TxtBrightness, 0x41},
    {0, &UiText::TxtSaturation, 0x42},
    {0, &UiText::TxtHue, 0x43},
    {0, &UiText::TxtSharpness, 0x44},
    {0, &UiText::TxtNoiseReduction, 0x45},
    {1, &UiText::TxtContrast, 0x50},
    {1, &UiText::TxtBrightness, 0x51},
    {1, &UiText::TxtClock, 0x52},
    {1, &UiText::TxtPhase, 0x53},
    {2, &UiText::TxtHorPos, 0x65},
    {2, &UiText::TxtVerPos, 0x66},
    {3, &UiText::TxtHor, 0x80},
    {3, &UiText::TxtHFrame, 0x9B},
    {3, &UiText::TxtFrame, 0x9A},
    {3, &UiText::TxtVer, 0x81},
    {3, &UiText::TxtVFrame, 0x9C},
    {3, &UiText::TxtBackLight, 0xB3},
}};

// A button does one of two things: with a window name it opens that window, without one it sends
// its code.
struct FunctionButton {
    int page;
    TextField caption;
    std::uint8_t code;  // 0 for the two that open a window instead
    const char* window; // or nullptr
};

// Pages need not be in sequence: entry 9 belongs to page 1 and lands there after entries 0 to 2,
// while its object name stays Command6(9).
constexpr std::array<FunctionButton, 12> kFunctions{{
    {1, &UiText::TxtPhaseAuto, 0x5A, nullptr},
    {1, &UiText::TxtColorAuto, 0x5B, nullptr},
    {1, &UiText::TxtAdcButton, 0, "ADC"},
    {2, &UiText::TxtPip, 0x60, nullptr},
    {2, &UiText::TxtSubWindow, 0x61, nullptr},
    {2, &UiText::TxtBorderColor, 0x62, nullptr},
    {2, &UiText::TxtSize, 0x63, nullptr},
    {2, &UiText::TxtSwap, 0x64, nullptr},
    {3, &UiText::TxtWhiteButton, 0, "White"},
    {1, &UiText::TxtHDFit, 0x5C, nullptr},
    {4, &UiText::TxtFreeze, 0xB2, nullptr},
    {4, &UiText::TxtReset, 0xC6, nullptr},
}};

} // namespace

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        // QLabel leaves a press on plain text ignored, which would hand it on to the parent;
        // accepting it afterwards brings the matching release to this label.
        event->accept();
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The press grabs the mouse, so the release comes here even off the label: sliding away
    // before letting go cancels, as on a button.
    if (event->button() == Qt::LeftButton && pressed_) {
        // Reset before the signal goes out, so one press yields one click at most.
        pressed_ = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

// The panel keeps references to state, link and grid, and its button handlers use the link and
// grid later, so all three must outlive it.
FrontPanel::FrontPanel(SharedState& state, SerialLink& link, WallGrid& grid, QWidget* parent)
    : QWidget(parent), state_(state), link_(link), grid_(grid)
{
    setObjectName(QStringLiteral("FrontPanel"));
    auto* layout = new QGridLayout(this);

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* powerLayout = new QVBoxLayout(frame1_);
    powerOn_ = new QPushButton(frame1_);
    powerOn_->setObjectName(QStringLiteral("Command3"));
    powerOff_ = new QPushButton(frame1_);
    powerOff_->setObjectName(QStringLiteral("Command4"));
    powerLayout->addWidget(powerOn_);
    powerLayout->addWidget(powerOff_);
    connect(powerOn_, &QPushButton::clicked, this, [this] { link_.SendWallCommand(0x10, 0x01); });
    connect(powerOff_, &QPushButton::clicked, this, [this] { link_.SendWallCommand(0x10, 0x00); });

    frame4_ = new QGroupBox(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    auto* modeLayout = new QGridLayout(frame4_);
    option1_ = new QRadioButton(frame4_);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(frame4_);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setChecked(true); // multi-screen control at start
    for (int j = 0; j < 2; ++j) {
        modeLabels_[j] = new ClickLabel(frame4_);
        modeLabels_[j]->setObjectName(indexedName("Label3", j));
    }
    modeLayout->addWidget(option1_, 0, 0);
    modeLayout->addWidget(modeLabels_[0], 0, 1);
    modeLayout->addWidget(option2_, 1, 0);
    modeLayout->addWidget(modeLabels_[1], 1, 1);
    // Connected to clicked, not toggled, so the command goes out for an operator's click and not
    // when code changes the selection. Option2 has no such connection and sends nothing.
    connect(option1_, &QRadioButton::clicked, this, &FrontPanel::singleScreenClicked);
    // Tab stops at the selected option only. Qt settles this when one of them takes the focus,
    // but not for a selection made in code (the start-up's, or one from a caption), so Tab
    // would land on Option1 with Option2 selected, and Space would then select single-screen.
    for (QRadioButton* option : {option1_, option2_})
        connect(option, &QRadioButton::toggled, this, &FrontPanel::keepTabOnSelectedOption);
    // Option2 was checked before the connections existed, so the initial state has to be settled
    // by hand.
    keepTabOnSelectedOption();
    connect(modeLabels_[0], &ClickLabel::clicked, this, &FrontPanel::singleLabelClicked);
    connect(modeLabels_[1], &ClickLabel::clicked, this, &FrontPanel::groupLabelClicked);

    frame2_ = new QGroupBox(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    auto* sourceLayout = new QVBoxLayout(frame2_);
    for (int i : kSourceButtonOrder) {
        auto* b = new QPushButton(QString::fromLatin1(kInputSources[i].caption), frame2_);
        b->setObjectName(indexedName("Command5", i));
        sourceLayout->addWidget(b);
        // The lambda captures the table index, not the place on screen, so the third button from
        // the top passes 7.
        connect(b, &QPushButton::clicked, this, [this, i] { sourceClicked(i); });
    }

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // The tab control spans the window below the wall: each page sets its rows side by side,
    // kRowsPerLine to a line, and its function buttons on a line below them.
    constexpr int kRowsPerLine = 3;
    std::array<QGridLayout*, 5> pages{};
    std::array<QHBoxLayout*, 5> buttonLines{};
    std::array<int, 5> rowsOnPage{};
    for (int p = 0; p < 5; ++p) {
        auto* page = new QWidget(tabs_);
        page->setObjectName(QStringLiteral("SSTab1Page%1").arg(p));
        auto* pageLayout = new QVBoxLayout(page);
        pages[p] = new QGridLayout;
        buttonLines[p] = new QHBoxLayout;
        pageLayout->addLayout(pages[p]);
        pageLayout->addLayout(buttonLines[p]);
        pageLayout->addStretch();
        tabs_->addTab(page, QString());
    }
    // These two captions name signals and stay the same in every language; applyTexts sets the
    // other three.
    tabs_->setTabText(0, QStringLiteral("VIDEO/S-VIDEO/YPbPr/HDMI"));
    tabs_->setTabText(1, QStringLiteral("VGA/DVI"));

    for (int k = 0; k < static_cast<int>(kRows.size()); ++k) {
        const int p = kRows[k].page;
        QGridLayout* page = pages[p];
        const int line = rowsOnPage[p] / kRowsPerLine;
        const int column = 3 * (rowsOnPage[p]++ % kRowsPerLine);
        // The parent given here is temporary: adding the widget to a page's layout moves it to
        // that page. The same holds for the step and function buttons below.
        rowLabels_[k] = new QLabel(this);
        rowLabels_[k]->setObjectName(indexedName("Label1", k));
        const StepButtons steps = stepButtons_[k] = makeStepButtons(this, k);
        steps.down->setFixedWidth(48);
        steps.up->setFixedWidth(48);
        page->addWidget(rowLabels_[k], line, column);
        page->addWidget(steps.down, line, column + 1);
        page->addWidget(steps.up, line, column + 2);
        const std::uint8_t code = kRows[k].code;
        connect(steps.down, &QPushButton::clicked, this, [this, code] { link_.SendWallCommand(code, 0); });
        connect(steps.up, &QPushButton::clicked, this, [this, code] { link_.SendWallCommand(code, 1); });
    }
    for (int i = 0; i < static_cast<int>(kFunctions.size()); ++i) {
        functionButtons_[i] = new QPushButton(this);
        functionButtons_[i]->setObjectName(indexedName("Command6", i));
        buttonLines[kFunctions[i].page]->addWidget(functionButtons_[i]);
        connect(functionButtons_[i], &QPushButton::clicked, this, [this, i] { functionClicked(i); });
    }
    // Runs after the buttons are in, because a stretch added earlier would push them to the right.
    // Three rows of three columns fill columns 0 to 8, so column 9 is the first free one to take
    // the spare width.
    for (int p = 0; p < 5; ++p) {
        // Rows and buttons keep to the left of the page.
        pages[p]->setColumnStretch(3 * kRowsPerLine, 1);
        buttonLines[p]->addStretch();
    }

    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame1_, 0, 0);
    layout->addWidget(frame4_, 1, 0);
    // The source frame spans two rows, standing beside both the power and the mode frame.
    layout->addWidget(frame2_, 0, 1, 2, 1);
    // Row 2 is empty and absorbs surplus height, which keeps the frames at the top.
    layout->setRowStretch(2, 1);
}

void FrontPanel::applyTexts(const UiText& t)
{
    frame1_->setTitle(t.TxtMainPowerFrame);
    powerOn_->setText(t.TxtPowerOn);
    powerOff_->setText(t.TxtPowerOff);
    frame4_->setTitle(t.TxtMainModeFrame);
    modeLabels_[0]->setText(t.TxtMainSingle);
    modeLabels_[1]->setText(t.TxtMainGroup);
    // The options have no text of their own, as their captions are separate labels, so screen
    // readers need the name set here.
    option1_->setAccessibleName(t.TxtMainSingle);
    option2_->setAccessibleName(t.TxtMainGroup);
    frame2_->setTitle(t.TxtMainSource);
    for (int k = 0; k < static_cast<int>(kRows.size()); ++k)
        setStepRowCaption(rowLabels_[k], stepButtons_[k], t.*kRows[k].caption);
    for (int i = 0; i < static_cast<int>(kFunctions.size()); ++i)
        functionButtons_[i]->setText(t.*kFunctions[i].caption);
    tabs_->setTabText(2, t.TxtPip);
    tabs_->setTabText(3, t.TxtPublic);
    tabs_->setTabText(4, t.TxtSystemTab);
}

// Names the source on the selected cells first, then sends it. The command is 0x31 with
// single-screen control chosen and 0x30 otherwise: DVI in multi-screen control sends 0x30 with
// 0x0E.
void FrontPanel::sourceClicked(int i)
{
    const InputSource& source = kInputSources[i];
    grid_.SetSelectedSource(QLatin1Char(' ') + QLatin1String(source.name));
    link_.SendWallCommand(option1_->isChecked() ? 0x31 : 0x30, source.code);
}

void FrontPanel::functionClicked(int i)
{
    const FunctionButton& f = kFunctions[i];
    // Entries with a window return before the send, so their placeholder code 0 does not go out.
    // Without an openWindow_ handler the click does nothing.
    if (f.window) {
        if (openWindow_)
            openWindow_(f.window);
        return;
    }
    link_.SendWallCommand(f.code, 0x01);
}

// ClickFocus takes an option out of the Tab order but still lets the mouse focus it. A change of
// selection toggles both options and runs this twice, which does no harm since the result depends
// just on the current state.
void FrontPanel::keepTabOnSelectedOption()
{
    for (QRadioButton* option : {option1_, option2_})
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void FrontPanel::singleScreenClicked()
{
    link_.SendWallCommand(0xCC, 0x01);
}

void FrontPanel::singleLabelClicked()
{
    // Selecting the option from its caption runs its click, as the operator's own click would.
    if (option1_->isChecked())
        return;
    // setChecked emits toggled but not clicked, so the command has to be sent by the call that
    // follows.
    option1_->setChecked(true);
    singleScreenClicked();
}

void FrontPanel::groupLabelClicked()
{
    // Unchecks option1_ by exclusion and sends nothing; the choice shows in the command code of
    // the next source click.
    option2_->setChecked(true);
}

} // namespace velmora
