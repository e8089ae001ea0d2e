/*
 * Saves and recalls user modes on the video wall. Saving sends the units a store command and
 * writes each unit's source and matrix input, taken from the shared cell labels, to that mode's
 * section of the store. Recalling sends the recall command, then runs a paced batch that switches
 * one unit's matrix route per step, and finally rebuilds the labels from the same section.
 * ModeRecalling in the shared state outlives the window, so one created during a recall starts
 * with its controls disabled.
 */
#include "mode.h"

#include "config/profile_store.h"
#include "config/value_parsing.h"
#include "matrix_route.h"
#include "serial/paced_batch.h"
#include "serial/serial_link.h"
#include "ui/twips.h"
#include "wall/unit_numbering.h"
#include "wall/wall_grid.h"

#include "ui/control_names.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace velmora {

namespace {

// Both commands carry the mode number counted from 1, which is the list row plus 1.
constexpr std::uint8_t kStoreModeCommand = 0xC9;
constexpr std::uint8_t kRecallModeCommand = 0xCA;

QString sourceKey(int unit)
{
    return QStringLiteral("ComPortSource") + QString::number(unit);
}

QString matrixInputKey(int unit)
{
    return QStringLiteral("ComPortMatrixIn") + QString::number(unit);
}

} // namespace

QString sourceModeSection(int n)
{
    return QStringLiteral("SourceMode") + QString::number(n);
}

// Sends one unit's recorded route again. The source picks the matrix kind, and source and unit
// together pick the stored output: unit 5 reads the key ending in _Output5. A source that no
// matrix feeds sends nothing.
void ModeMatrix(SerialLink& link, const ProfileStore& store, const QString& source, const QString& input,
                int unit)
{
    const std::optional<MatrixKind> kind = sourceMatrixKind(source);
    if (!kind)
        return;
    // A source chosen without matrix use recorded no input: there is no route to send again.
    const std::optional<long> in = parseWholeNumber(input);
    if (!in || *in < 1)
        return;
    // A missing or unparsable output counts as 0, which is inside the range switchUnitRoute
    // accepts, so the command is still sent.
    const long out = parseWholeNumber(storedConnection(store, source, unit)).value_or(0);
    const QString matrix = QStringLiteral("Matrix");
    // Brand and address come from the store, not from the lists of the matrix settings window, so
    // choices not yet confirmed there have no effect on a recall.
    auto kindValue = [&](const char* suffix) {
        return parseWholeNumber(store.ReadIni(matrix, matrixKindKey(*kind, suffix), QStringLiteral("0")))
            .value_or(0);
    };
    switchUnitRoute(link, *kind, *in, out, kindValue("_Company"), kindValue("_ID"));
}

Mode::Mode(AppContext& context) : Dialog("Mode", context.windows), context_(context)
{
    // setWindowFlags replaces the whole set of flags, so each title bar element the window needs
    // has to be named here.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setDesignedSize(QSize(twips(4125), twips(4995)));

    list1_ = makeControl<QListWidget>(this, "List1");
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    label1_ = makeControl<QLabel>(this, "Label1");
    text1_ = makeControl<QLineEdit>(this, "Text1");
    label1_->setBuddy(text1_);
    command2_ = makeControl<QPushButton>(this, "Command2");
    command1_ = makeControl<QPushButton>(this, "Command1");

    auto* layout = new QGridLayout(this);
    layout->addWidget(list1_, 0, 0, 1, 2);
    layout->addWidget(label1_, 1, 0, 1, 2);
    layout->addWidget(text1_, 2, 0, 1, 2);
    layout->addWidget(command2_, 3, 0, Qt::AlignLeft);
    layout->addWidget(command1_, 3, 1, Qt::AlignRight);

    // A click on the position already selected puts its name back into the box as well.
    connect(list1_, &QListWidget::itemSelectionChanged, this, &Mode::List1Click);
    connect(list1_, &QListWidget::itemClicked, this, &Mode::List1Click);
    connect(command1_, &QPushButton::clicked, this, &Mode::Command1Click);
    connect(command2_, &QPushButton::clicked, this, &Mode::Command2Click);
}

void Mode::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    fillList();
    // fillList leaves nothing selected, so this has to follow it; the selection change then runs
    // List1Click, which copies the first mode's name into the text box.
    list1_->setCurrentRow(0);
    setRecalling(context_.state.ModeRecalling); // made anew while a recall runs
}

void Mode::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtModeCaption);
    label1_->setText(t.TxtModeLabel);
    // The list has no label of its own: it is the window's list of user modes.
    list1_->setAccessibleName(t.TxtModeCaption);
    command2_->setText(t.TxtApply);
    command1_->setText(t.TxtModeSave);
}

// Rows count from 0 and mode names from 1: row 0 shows UserModeName[1]. The list ends up with no
// selection, so after a save a mode must be picked again before the next save or recall.
void Mode::fillList()
{
    list1_->clear();
    for (int n = 1; n <= kUserModeCount; ++n)
        list1_->addItem(context_.state.settings.UserModeName[n]);
    list1_->setCurrentRow(-1, QItemSelectionModel::Clear);
}

// Goes by the selection rather than the current row, because a list can have a current row with
// nothing selected. Returns -1 for no selection.
int Mode::selectedPosition() const
{
    const QList<QListWidgetItem*> selected = list1_->selectedItems();
    return selected.isEmpty() ? -1 : list1_->row(selected.first());
}

// Also runs when the selection is cleared; the text box then keeps its content.
void Mode::List1Click()
{
    const int row = selectedPosition();
    if (row >= 0)
        text1_->setText(list1_->item(row)->text());
}

// Changes the controls only. The caller keeps ModeRecalling in step, and the window itself stays
// enabled and can be closed during a recall.
void Mode::setRecalling(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(list1_), static_cast<QWidget*>(text1_),
                       static_cast<QWidget*>(command1_), static_cast<QWidget*>(command2_)})
        w->setEnabled(!on);
}

void Mode::Command1Click()
{
    AppContext& context = context_;
    const UiText& t = context.state.text;
    const int row = selectedPosition();
    const QString name = text1_->text();
    if (name.isEmpty() || row < 0) {
        context.notifier.showMessage(t.TxtMsgSelectMode, t.TxtMsgErrorTitle);
        return;
    }
    const int n = row + 1;
    Settings& settings = context.state.settings;
    // The mode's own slot is skipped so that it can be saved again under its present name: with
    // row 2 selected, n is 3 and UserModeName[3] is not compared.
    for (int i = 1; i <= kUserModeCount; ++i) {
        if (i != n && settings.UserModeName[i] == name) {
            context.notifier.showMessage(t.TxtMsgModeNameUnique, t.TxtMsgErrorTitle);
            return;
        }
    }
    settings.UserModeName[n] = name;
    // Becomes null if the window is destroyed during the send. The steps below that touch controls
    // check it; the others work through the local context reference.
    const QPointer<Mode> self(this);
    context.link.SendAllUnitsCommand(kStoreModeCommand, static_cast<std::uint8_t>(n));
    // The units have stored the mode by now: its labels and its name are kept even when the
    // window was closed while a port message stood.
    SaveSourceMode(context, n);
    if (self)
        fillList();
    SaveConfig(context.store, context.state.settings);
    if (self)
        text1_->clear();
}

void Mode::Command2Click()
{
    AppContext& context = context_;
    const int row = selectedPosition();
    if (row < 0) {
        // Right after a save no mode is selected; there is no mode 0 to recall.
        context.notifier.showMessage(context.state.text.TxtMsgSelectMode,
                                     context.state.text.TxtMsgErrorTitle);
        return;
    }
    const int n = row + 1;
    // Set before the send, so that a window created while the command is going out already finds
    // it.
    context.state.ModeRecalling = true;
    setRecalling(true);
    context.link.SendAllUnitsCommand(kRecallModeCommand, static_cast<std::uint8_t>(n));
    // The callback captures the context and not this, because it runs after the last route step,
    // when this window may be gone.
    UseSourceMode(context, n, [&context] {
        context.state.ModeRecalling = false;
        // This window may have been closed meanwhile, and another one opened: the one there is now.
        if (auto* mode = dynamic_cast<Mode*>(context.windows.find("Mode")))
            mode->setRecalling(false);
    });
}

void Mode::SaveSourceMode(AppContext& context, int n)
{
    const QString section = sourceModeSection(n);
    const SharedState& state = context.state;
    const int units = state.unitCount();
    for (int u = 1; u <= units; ++u) {
        // The label lists are indexed by unit number, so a list must have more than u entries to
        // cover unit u. A unit without labels gets empty texts, which replace those of an earlier
        // save.
        const bool labelled = u < static_cast<int>(state.UnitSourceLabel.size()) &&
                              u < static_cast<int>(state.UnitMatrixLabel.size());
        // Cuts the leading blank of the source label, and below the two dashes of the matrix
        // label: "--3" is stored as "3", which ModeMatrix can parse as a number.
        context.store.WriteIni(section, sourceKey(u), labelled ? state.UnitSourceLabel[u].mid(1) : QString());
        context.store.WriteIni(section, matrixInputKey(u),
                               labelled ? state.UnitMatrixLabel[u].mid(2) : QString());
    }
}

void Mode::UseSourceMode(AppContext& context, int n, std::function<void()> done)
{
    const QString section = sourceModeSection(n);
    const int units = context.state.unitCount(); // the wall as the recall starts
    // Every route comes from config.ini: the recall needs no window.
    PacedBatch batch;
    batch.paceMs = kModeRecallDelayMs;
    // The steps run after this function has returned, so section and u are captured by value,
    // while the context must outlive the batch. Each step reads its source and input when it runs.
    for (int u = 1; u <= units; ++u)
        batch.steps.push_back(pacedStep(kModeRecallDelayMs, [&context, section, u] {
            const QString source = context.store.ReadIni(section, sourceKey(u), QString());
            const QString input = context.store.ReadIni(section, matrixInputKey(u), QString());
            ModeMatrix(context.link, context.store, source, input, u);
        }));
    // Labels are restored before done is called, so the controls are unlocked only once the labels
    // match the recalled mode.
    batch.finished = [&context, n, done = std::move(done)] {
        RestoreModeLabels(context, n);
        if (done)
            done();
    };
    context.link.batches().run(std::move(batch));
}

void Mode::RestoreModeLabels(AppContext& context, int n)
{
    const QString section = sourceModeSection(n);
    SharedState& state = context.state;
    // The wall size may have changed during the recall's waits: only units that exist now.
    const int h = state.settings.Hnumber;
    // The shorter list sets the limit, since both are written at the same index: with 17 and 20
    // entries, units up to 16 are restored.
    const int labels = static_cast<int>(std::min(state.UnitSourceLabel.size(), state.UnitMatrixLabel.size()));
    // Without a wall grid the labels in the shared state are still updated; only the reprint is
    // left out.
    WallGrid* grid = context.wallGrid ? context.wallGrid() : nullptr;
    for (int row = 1; row <= state.settings.Vnumber; ++row) {
        for (int col = 1; col <= h; ++col) {
            const int u = unitNumber(h, col, row);
            if (u >= labels)
                continue;
            // Puts back the prefixes that SaveSourceMode cut off. A unit with nothing stored gets
            // a lone blank and a bare "--".
            state.UnitSourceLabel[u] =
                QLatin1Char(' ') + context.store.ReadIni(section, sourceKey(u), QString());
            state.UnitMatrixLabel[u] =
                QStringLiteral("--") + context.store.ReadIni(section, matrixInputKey(u), QString());
            if (grid)
                grid->reprintLabels(u);
        }
    }
}

} // namespace velmora
