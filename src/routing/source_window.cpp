/*
 * Offers the sources for the selected units, sends the chosen one as a wall command and, with the
 * matrix box ticked, routes one matrix input to those units in turn. The source window stores its
 * choices as they change, the picture-in-picture one only the matrix box; load sets the same
 * controls, so their handlers run then too. OK sends the wall command, puts the delay into the
 * shared state and hands the link a paced batch with one step per unit. A message can end with the
 * window destroyed, so code behind one tests a QPointer first.
 */
#include "source_window.h"

#include "config/value_parsing.h"
#include "matrix.h"
#include "matrix_in_name.h"
#include "serial/paced_batch.h"
#include "serial/serial_link.h"
#include "ui/accessibility.h"
#include "ui/twips.h"
#include "wall/wall_grid.h"

#include "ui/control_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmora {

namespace {

const QString kOptionSection = QStringLiteral("MatrixOption");

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

SourceWindow::SourceWindow(const char* name, bool pip, AppContext& context)
    : Dialog(name, context.windows), pip_(pip), context_(context)
{
    auto* layout = new QGridLayout(this);
    frame1_ = makeControl<QGroupBox>(this, "Frame1");
    auto* inner = new QGridLayout(frame1_);
    label1_ = makeControl<QLabel>(frame1_, "Label1");
    combo1_ = makeControl<QComboBox>(frame1_, "Combo1");
    label2_ = makeControl<QLabel>(frame1_, "Label2");
    combo2_ = makeControl<QComboBox>(frame1_, "Combo2");
    label1_->setBuddy(combo1_);
    label2_->setBuddy(combo2_);
    check2_ = makeControl<QCheckBox>(frame1_, "Check2");
    command1_ = makeControl<QPushButton>(frame1_, "Command1");
    command2_ = makeControl<QPushButton>(frame1_, "Command2");
    inner->addWidget(label1_, 0, 0);
    inner->addWidget(combo1_, 0, 1);
    if (!pip_) {
        check1_ = makeControl<QCheckBox>(frame1_, "Check1");
        inner->addWidget(check1_, 0, 2);
        connect(check1_, &QCheckBox::toggled, this, &SourceWindow::singleScreenToggled);
        // Tab follows the screen: the box beside the source list comes right after it.
        setTabOrder(combo1_, check1_);
    }
    inner->addWidget(label2_, 1, 0);
    inner->addWidget(combo2_, 1, 1);
    inner->addWidget(check2_, 1, 2);
    inner->addWidget(command1_, 2, 0);
    inner->addWidget(command2_, 2, 2);
    layout->addWidget(frame1_);
    setDesignedSize(QSize(twips(4875), twips(2370)));

    connect(combo1_, &QComboBox::currentIndexChanged, this, &SourceWindow::sourceChosen);
    connect(combo2_, &QComboBox::currentIndexChanged, this, &SourceWindow::inputChosen);
    connect(check2_, &QCheckBox::toggled, this, &SourceWindow::matrixToggled);
    connect(command1_, &QPushButton::clicked, this, &SourceWindow::okClicked);
    connect(command2_, &QPushButton::clicked, this, &QWidget::close);
    setDefaultButton(command1_);
    setCancelButton(command2_);
}

void SourceWindow::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    {
        // Adding the first item to an empty combo box selects it. Unblocked, that would reach
        // sourceChosen, which would write position 0 over the stored source before it is read
        // below.
        const QSignalBlocker quiet(combo1_);
        for (const MatrixSourceEntry& entry : kMatrixSources)
            combo1_->addItem(QLatin1String(entry.text));
        // With nothing selected, the choice made below is a change even for position 0, so
        // sourceChosen runs and fills the inputs.
        combo1_->setCurrentIndex(-1);
    }
    const QPointer<SourceWindow> self(this);
    ProfileStore& store = context_.store;
    // The picture-in-picture window starts at the first source every time; a stored position
    // outside the list gives the first source too.
    const auto stored =
        parseWholeNumber(store.ReadIni(kOptionSection, QStringLiteral("Source"), QStringLiteral("0")));
    combo1_->setCurrentIndex(!pip_ && stored && *stored >= 0 && *stored <= 7 ? static_cast<int>(*stored) : 0);
    if (!self)
        return;
    // A box state other than "1" is clear.
    auto storedFlag = [&store](const char* key) {
        return store.ReadIni(kOptionSection, QLatin1String(key), QStringLiteral("0")).trimmed() ==
               QLatin1String("1");
    };
    if (check1_)
        check1_->setChecked(storedFlag("SingleEnable"));
    // Ticking runs matrixToggled, so a stored tick for a source whose brand position is 0 brings
    // up the message during loading, and the cleared box is stored.
    check2_->setChecked(storedFlag("MatrixEnable"));
    if (!self)
        return;
    FillMatrixInputs();
}

void SourceWindow::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtInputSource);
    setLabelCaption(label1_, t.TxtMatrixSourceSource);
    if (check1_)
        check1_->setText(t.TxtWallDisable);
    setLabelCaption(label2_, t.TxtMatrixInput);
    check2_->setText(t.TxtMatrixEnable);
    command1_->setText(t.TxtOk);
    command2_->setText(t.TxtCancel);
}

const MatrixSourceEntry* SourceWindow::source() const
{
    const int i = combo1_->currentIndex();
    return i >= 0 && i < static_cast<int>(kMatrixSources.size()) ? &kMatrixSources[i] : nullptr;
}

// Empty both without a matrix window and while that window has no brand chosen. Callers compare
// with 0, and an empty optional differs from 0, so neither case counts as a missing brand.
std::optional<int> SourceWindow::brandPosition(MatrixKind kind) const
{
    Matrix* matrix = matrixWindow(context_.windows);
    return matrix ? matrix->kindChoice(kind).brand : std::nullopt;
}

void SourceWindow::sourceChosen(int position)
{
    if (position < 0)
        return;
    if (!pip_)
        context_.store.WriteIni(kOptionSection, QStringLiteral("Source"), QString::number(position));
    FillMatrixInputs();
    if (check2_->isChecked())
        brandCheck();
}

// The input is stored per matrix kind, so sources of one kind share it. The picture-in-picture
// window stores none, but FillMatrixInputs reads the same key there and starts it on the stored
// input.
void SourceWindow::inputChosen(int position)
{
    const MatrixSourceEntry* s = source();
    if (pip_ || position < 0 || !s || !s->kind)
        return;
    context_.store.WriteIni(kOptionSection, matrixKindKey(*s->kind, "_InputIndex"),
                            QString::number(position));
}

void SourceWindow::singleScreenToggled(bool on)
{
    context_.store.WriteIni(kOptionSection, QStringLiteral("SingleEnable"), flag(on));
}

// The argument is ignored because brandCheck may clear the box before its state is stored. Ticking
// it with brand position 0 shows the message, then clears the box, which calls this handler again:
// the inner call and then the outer one both store "0".
void SourceWindow::matrixToggled(bool)
{
    const QPointer<SourceWindow> self(this);
    FillMatrixInputs();
    if (check2_->isChecked() && !brandCheck())
        return;
    if (self)
        context_.store.WriteIni(kOptionSection, QStringLiteral("MatrixEnable"), flag(check2_->isChecked()));
}

// Only brand position 0 fails; a source without a matrix passes. True means that the window still
// stands, not that the box is still ticked, so matrixToggled reads the box again.
bool SourceWindow::brandCheck()
{
    const MatrixSourceEntry* s = source();
    if (!s || !s->kind || brandPosition(*s->kind) != 0)
        return true;
    const QPointer<SourceWindow> self(this);
    context_.notifier.showMessage(context_.state.text.TxtMsgSetMatrixFirst,
                                  context_.state.text.TxtMsgErrorTitle);
    if (!self)
        return false; // closed while the message was up
    check2_->setChecked(false);
    return static_cast<bool>(self);
}

void SourceWindow::FillMatrixInputs()
{
    const MatrixSourceEntry* s = source();
    {
        const QSignalBlocker quiet(combo2_);
        combo2_->clear();
    }
    // Hiding does not clear the box. It can stay ticked behind a source without a matrix, which is
    // why okClicked tests the kind as well.
    if (!s || !s->kind) {
        label2_->hide();
        combo2_->hide();
        check2_->hide();
        return;
    }
    const MatrixKind kind = *s->kind;
    ProfileStore& store = context_.store;
    // The key holds the highest input counted from 0: the default 3 gives inputs 1 to 4, and the
    // limit 254 gives 255, the largest number that fits a byte.
    const long inputs = numberInRange(store.ReadIni(QStringLiteral("Matrix"),
                                                    matrixKindKey(kind, "_InputMax"), QStringLiteral("3")),
                                      3, 0, 254) +
                        1;
    {
        const QSignalBlocker quiet(combo2_);
        for (int i = 1; i <= inputs; ++i)
            combo2_->addItem(matrixInputName(store, context_.state.text, kind, i));
        combo2_->setCurrentIndex(-1);
    }
    const auto stored = parseWholeNumber(
        store.ReadIni(kOptionSection, matrixKindKey(kind, "_InputIndex"), QStringLiteral("0")));
    // Signals are on here, so the source window stores the position it ends up with: with 4 inputs
    // a stored 6 selects position 0, and 0 is written back.
    combo2_->setCurrentIndex(stored && *stored >= 0 && *stored < combo2_->count() ? static_cast<int>(*stored)
                                                                                  : 0);
    // Until the settings window has filled its lists no brand is chosen, which is not "NotUsed".
    const bool usable = check2_->isChecked() && brandPosition(kind) != 0;
    label2_->setEnabled(usable);
    combo2_->setEnabled(usable);
    label2_->show();
    combo2_->show();
    check2_->show();
}

void SourceWindow::okClicked()
{
    const MatrixSourceEntry* s = source();
    if (!s)
        return;
    SerialLink& link = context_.link;
    const QPointer<SourceWindow> self(this);
    if (pip_) {
        link.SendWallCommand(0x32, s->code);
    } else {
        if (WallGrid* grid = context_.wallGrid())
            grid->SetSelectedSource(QLatin1Char(' ') + QLatin1String(s->text));
        link.SendWallCommand(check1_->isChecked() ? 0x31 : 0x30, s->code);
    }
    // The window may have been closed while a port message stood.
    if (!self)
        return;
    LoadMatrixDelay();
    // The window closes once its routing has ended; a routing cut short by closing it ends there.
    if (check2_->isChecked() && s->kind)
        RouteMatrixToSelection([self] {
            if (self)
                self->close();
        });
    else
        close();
}

// Has to run before the batch is built, since the pace and the wait of each step come from the
// shared state. The limits 0 to 255 keep the cast to one byte lossless.
void SourceWindow::LoadMatrixDelay()
{
    const MatrixSourceEntry* s = source();
    if (!s || !s->kind)
        return;
    const long code =
        numberInRange(context_.store.ReadIni(QStringLiteral("Matrix"), matrixKindKey(*s->kind, "_DelayTime"),
                                             QStringLiteral("2")),
                      2, 0, 255);
    context_.state.MatrixDelayMs = ConvertDelayCodeToMs(static_cast<std::uint8_t>(code));
}

// Prepares one step per selected unit and hands them to the link's batches. Wall size and
// selection are copied first, so a selection changed during the batch does not alter which units
// are routed.
void SourceWindow::RouteMatrixToSelection(std::function<void()> done)
{
    AppContext& context = context_;
    SharedState& state = context.state;
    const QPointer<SourceWindow> self(this);
    const int h = state.settings.Hnumber, v = state.settings.Vnumber;
    const UnitSelection bounds = state.selection;

    // Every unit reads this window's lists: the batch ends with the window, after the unit in
    // progress has sent all its frames.
    PacedBatch batch;
    batch.window = this;
    batch.bound = true;
    batch.paceMs = state.MatrixDelayMs;
    for (int row = 1; row <= v; ++row) {
        for (int col = 1; col <= h; ++col) {
            if (!bounds.contains(col, row))
                continue;
            // Units count from 1 along the rows: with 4 columns, column 3 of row 2 is 4 * 1 + 3 =
            // 7.
            const int u = h * (row - 1) + col;
            batch.steps.push_back(
                PacedStep{[&state] { return state.MatrixDelayMs; }, [self, u] { self->routeUnit(u); }});
        }
    }
    // The frame is enabled again before done runs, because done may close the window; nothing of
    // the window is touched after it.
    batch.finished = [self, done = std::move(done)] {
        if (!self)
            return;
        self->routing_ = false;
        self->frame1_->setEnabled(true);
        if (done)
            done();
    };
    // Nothing of this window can start a second batch or change the source halfway.
    routing_ = true;
    frame1_->setEnabled(false);
    context.link.batches().run(std::move(batch));
}

void SourceWindow::routeUnit(int unit)
{
    // A port message of the first frame may see the window closed: nothing of it is used after.
    AppContext& context = context_;
    const int input = combo2_->currentIndex() + 1;
    const bool pip = pip_;
    SwitchMatrixForUnit(unit);
    if (pip)
        return;
    // The cell tells the route once the unit's last frame went.
    context.link.batches().continueWith({pacedStep(0, [&context, unit, input] {
        SharedState& state = context.state;
        // The unit number, counted from 1, is the index itself; a unit beyond the end of the list
        // gets neither label nor reprint.
        if (unit >= static_cast<int>(state.UnitMatrixLabel.size()))
            return;
        state.UnitMatrixLabel[unit] = QStringLiteral("--") + QString::number(input);
        if (WallGrid* grid = context.wallGrid())
            grid->reprintLabels(unit);
    })});
}

void SourceWindow::SwitchMatrixForUnit(int unit)
{
    const MatrixSourceEntry* s = source();
    if (!s || !s->kind)
        return;
    const MatrixKind kind = *s->kind;
    const long input = combo2_->currentIndex() + 1;
    const long output =
        parseWholeNumber(storedConnection(context_.store, QLatin1String(s->text), unit)).value_or(0);
    Matrix* matrix = matrixWindow(context_.windows);
    // Read anew for every unit, so a choice changed in the matrix window during a batch applies
    // from the next unit on. A brand or address not chosen is passed as 0.
    const MatrixKindChoice choice = matrix ? matrix->kindChoice(kind) : MatrixKindChoice{};
    switchUnitRoute(context_.link, kind, input, output, choice.brand.value_or(0), choice.address.value_or(0));
}

} // namespace velmora
