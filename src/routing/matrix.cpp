/*
 * Edits the switcher settings of four matrix kinds, and the map from wall units to matrix outputs
 * for one processor input at a time. The constructor builds and connects the controls, load()
 * fills the lists and selects the stored positions, and okClicked() writes the positions back. The
 * map does not wait for OK: cancelAll() and oneToOne() write it to the store at once, so the
 * Cancel button, which just hides the window, leaves those changes in place. The cells are painted
 * from the store, which is why the store is written before a repaint.
 */
#include "matrix.h"

#include "config/value_parsing.h"
#include "connection_grid.h"
#include "matrix/drivers/catalogue.h"
#include "matrix_io.h"
#include "matrix_route.h"
#include "ui/accessibility.h"
#include "ui/control_names.h"
#include "ui/twips.h"
#include "wall/wall_grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace velmora {

namespace {

const QString kMatrixSection = QStringLiteral("Matrix");
constexpr const char* kProcessorInputs[] = {"VIDEO1", "VIDEO2", "VIDEO3", "VGA", "DVI", "HDMI"};

// The controls of one kind's tab, by control number, and the processor input its tab selects.
struct KindTab {
    int brand, inputTotal, address, delay;
    std::array<int, 4> labels;
    int processorInput;
};
// The row number is both the tab index and the numeric value of the MatrixKind, so the rows must
// keep that order. Control numbers do not follow one pattern: AV has its brand in Combo1 and its
// input total in Combo2, VGA in Combo8 and Combo7. Together the rows use 1 to 17 once each, except
// 5, which belongs to the processor input list. The last number indexes kProcessorInputs, so VGA's
// 3 selects "VGA".
constexpr std::array<KindTab, 4> kKindTabs{{
    {1, 2, 3, 4, {1, 2, 3, 6}, 0},
    {8, 7, 9, 6, {9, 8, 10, 7}, 3},
    {12, 11, 13, 10, {13, 12, 14, 11}, 4},
    {14, 15, 16, 17, {15, 16, 17, 18}, 5},
}};

// A stored list position and the key's default, for each field of a kind.
struct KindField {
    const char* suffix;
    // A list position, not the value shown there.
    int fallback;
    int last; // the list's last position
};
// The 0 given as last position is not used for brands; load() takes that bound from the length of
// the kind's brand list.
constexpr KindField kBrandField{"_Company", 0, 0};
// The list starts at 1, so position 3 shows "4" and position 254 shows "255".
constexpr KindField kInputTotalField{"_InputMax", 3, 254};
constexpr KindField kAddressField{"_ID", 0, 255};
constexpr KindField kDelayField{"_DelayTime", 2, 16};

QString number(int v)
{
    return QString::number(v);
}

} // namespace

Matrix::Matrix(AppContext& context) : Dialog("Matrix", context.windows), context_(context)
{
    auto* layout = new QGridLayout(this);

    tabs_ = makeControl<QTabWidget>(this, "SSTab1");
    // Every tab's caption stays readable: the control grows rather than scroll its tabs.
    tabs_->setUsesScrollButtons(false);
    tabs_->setMinimumSize(twips(3480), twips(3525));
    for (int k = 0; k < 4; ++k) {
        const KindTab& t = kKindTabs[k];
        KindRow& row = rows_[k];
        auto* page = new QWidget(tabs_);
        page->setObjectName(QStringLiteral("SSTab1Page%1").arg(k));
        auto* grid = new QGridLayout(page);
        // The same order as numbers[] and the labels: brand, input total, address, delay.
        // applyTexts() captions the labels by these positions.
        QComboBox** lists[] = {&row.brand, &row.inputTotal, &row.address, &row.delay};
        const int numbers[] = {t.brand, t.inputTotal, t.address, t.delay};
        for (int r = 0; r < 4; ++r) {
            row.labels[r] = makeControl<QLabel>(page, QStringLiteral("Label%1").arg(t.labels[r]));
            *lists[r] = makeControl<QComboBox>(page, QStringLiteral("Combo%1").arg(numbers[r]));
            // Lets load() find a list by its control number, whichever tab it is on.
            combos_[numbers[r]] = *lists[r];
            row.labels[r]->setBuddy(*lists[r]);
            grid->addWidget(row.labels[r], r, 0);
            grid->addWidget(*lists[r], r, 1);
        }
        row.inputNames = makeControl<QPushButton>(page, indexedName("Command5", k));
        grid->addWidget(row.inputNames, 4, 0, 1, 2);
        grid->setRowStretch(5, 1);
        tabs_->addTab(page, QString());
        connect(row.brand, &QComboBox::currentIndexChanged, this, &Matrix::UpdateMatrixFields);
        connect(row.inputNames, &QPushButton::clicked, this,
                [this] { context_.windows.showWindow("MatrixInName"); });
    }
    // A new window shows the HDMI tab.
    tabs_->setCurrentIndex(3);

    command3_ = makeControl<QPushButton>(this, "Command3");
    command4_ = makeControl<QPushButton>(this, "Command4");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command3_);
    buttons->addWidget(command4_);

    frame1_ = makeControl<QGroupBox>(this, "Frame1");
    auto* frameLayout = new QGridLayout(frame1_);
    label4_ = makeControl<QLabel>(frame1_, "Label4");
    combo5_ = makeControl<QComboBox>(frame1_, "Combo5");
    combo5_->setFixedWidth(twips(1215));
    // 5 is the number that kKindTabs leaves free.
    combos_[5] = combo5_;
    label4_->setBuddy(combo5_);
    command1_ = makeControl<QPushButton>(frame1_, "Command1");
    command2_ = makeControl<QPushButton>(frame1_, "Command2");
    label5_ = makeControl<QLabel>(frame1_, "Label5");
    grid_ = makeControl<ConnectionGrid>(frame1_, "Picture1");
    grid_->setFixedSize(twips(6645), twips(4020));
    label5_->setBuddy(grid_); // the grid's name for screen readers
    frameLayout->addWidget(label4_, 0, 0);
    frameLayout->addWidget(combo5_, 0, 1);
    frameLayout->setColumnStretch(2, 1);
    frameLayout->addWidget(command1_, 0, 3);
    frameLayout->addWidget(command2_, 0, 4);
    frameLayout->addWidget(label5_, 1, 0, 1, 5);
    frameLayout->addWidget(grid_, 2, 0, 1, 5);

    layout->addWidget(tabs_, 0, 0);
    layout->addLayout(buttons, 1, 0);
    layout->addWidget(frame1_, 0, 1, 2, 1);
    setDesignedSize(QSize(twips(10815), twips(5610)));

    // Connected only after the tabs are added and the HDMI tab is selected; either step would
    // otherwise call tabChanged() before combo5_ exists.
    connect(tabs_, &QTabWidget::currentChanged, this, &Matrix::tabChanged);
    connect(combo5_, &QComboBox::currentIndexChanged, this, &Matrix::RefreshConnectionGrid);
    connect(command1_, &QPushButton::clicked, this, &Matrix::cancelAll);
    connect(command2_, &QPushButton::clicked, this, &Matrix::oneToOne);
    connect(command3_, &QPushButton::clicked, this, &Matrix::okClicked);
    connect(command4_, &QPushButton::clicked, this, &QWidget::hide);
    setDefaultButton(command3_);
    setCancelButton(command4_);
    connect(grid_, &ConnectionGrid::cellClicked, this, &Matrix::cellClicked);
    connect(grid_, &ConnectionGrid::cellDoubleClicked, this, &Matrix::cellDoubleClicked);
}

// Meant to run once per window: the lists are appended to without being cleared, so a second call
// would double their entries.
void Matrix::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    // The cells must exist before an input is selected in combo5_ below, since that selection
    // repaints them.
    CreateConnectionGrid();

    // Filled without selecting anything: until the stored positions are selected below, a
    // reader sees no entry chosen.
    auto fill = [](QComboBox* list, const QStringList& items) {
        // Qt selects the first entry itself when items enter an empty list. Blocking the signals
        // keeps that passing selection from running the handlers, and the -1 then removes it.
        const QSignalBlocker quiet(list);
        list->addItems(items);
        list->setCurrentIndex(-1);
    };
    QStringList inputs, totals, addresses, delays;
    for (const char* input : kProcessorInputs)
        inputs << QLatin1String(input);
    for (int v = 1; v <= 255; ++v)
        totals << number(v);
    for (int v = 0; v <= 255; ++v)
        addresses << number(v);
    // The position is the delay code itself; the milliseconds are only its display.
    for (int code = 0; code <= 16; ++code)
        delays << number(ConvertDelayCodeToMs(static_cast<std::uint8_t>(code))) + QStringLiteral(" ms");
    fill(combo5_, inputs);
    for (KindRow& row : rows_) {
        fill(row.inputTotal, totals);
        fill(row.address, addresses);
        fill(row.delay, delays);
    }
    // The position in this list is what gets stored as the brand, so the entries must stay in the
    // order of brandList().
    for (MatrixKind kind : kMatrixKinds) {
        QStringList brands;
        for (std::string_view brand : brandList(kind))
            brands << QString::fromUtf8(brand.data(), static_cast<int>(brand.size()));
        fill(rows_[static_cast<int>(kind)].brand, brands);
    }

    // The stored positions, in the order of the control numbers; each selection runs its list's
    // handling. A stored value that is no position of its list shows the key's default.
    for (int n = 1; n <= 17; ++n) {
        if (n == 5) {
            combo5_->setCurrentIndex(0);
            continue;
        }
        for (MatrixKind kind : kMatrixKinds) {
            const KindTab& t = kKindTabs[static_cast<int>(kind)];
            // Finds which field of this kind, if any, has control number n. For n = 7 AV matches
            // nothing, while VGA matches its input total, so "_InputMax" is read for VGA.
            const KindField* field = n == t.brand        ? &kBrandField
                                     : n == t.inputTotal ? &kInputTotalField
                                     : n == t.address    ? &kAddressField
                                     : n == t.delay      ? &kDelayField
                                                         : nullptr;
            if (!field)
                continue;
            const int last =
                field == &kBrandField ? static_cast<int>(brandList(kind).size()) - 1 : field->last;
            const auto stored = parseWholeNumber(context_.store.ReadIni(
                kMatrixSection, matrixKindKey(kind, field->suffix), number(field->fallback)));
            // For an input total, 254 is accepted, while 255, a negative number or text that does
            // not parse selects position 3.
            const bool fits = stored && *stored >= 0 && *stored <= last;
            combos_[n]->setCurrentIndex(fits ? static_cast<int>(*stored) : field->fallback);
        }
    }
    // Replaces the position 0 chosen in the loop with the input that belongs to the shown tab: on
    // tab 3 that is position 5, "HDMI".
    combo5_->setCurrentIndex(kKindTabs[tabs_->currentIndex()].processorInput);
    UpdateMatrixFields();
}

void Matrix::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtMatrixCaption);
    const QString* tabTexts[] = {&t.TxtAvMatrix, &t.TxtVgaMatrix, &t.TxtDviMatrix, &t.TxtHdmiMatrix};
    for (int k = 0; k < 4; ++k) {
        tabs_->setTabText(k, *tabTexts[k]);
        KindRow& row = rows_[k];
        setLabelCaption(row.labels[0], t.TxtBrand);
        setLabelCaption(row.labels[1], t.TxtInputTotal);
        setLabelCaption(row.labels[2], t.TxtAddress);
        setLabelCaption(row.labels[3], t.TxtCommDelay);
        row.inputNames->setText(t.TxtChangeInputName);
    }
    command3_->setText(t.TxtOk);
    command4_->setText(t.TxtCancel);
    frame1_->setTitle(t.TxtMatrixOutputConnection);
    setLabelCaption(label4_, t.TxtProcessorSource);
    label5_->setText(t.TxtMatrixToProcessorConnections);
    command1_->setText(t.TxtCancelAll);
    command2_->setText(t.TxtOneToOne);
}

// Returns list positions, not the values shown: an input total of "4" comes back as 3. A list with
// nothing selected gives nullopt, which keeps it apart from position 0.
MatrixKindChoice Matrix::kindChoice(MatrixKind kind) const
{
    const KindRow& row = rows_[static_cast<int>(kind)];
    auto position = [](const QComboBox* list) -> std::optional<int> {
        return list->currentIndex() >= 0 ? std::optional<int>(list->currentIndex()) : std::nullopt;
    };
    return {position(row.brand), position(row.inputTotal), position(row.address), position(row.delay)};
}

MatrixKind Matrix::shownKind() const
{
    // With no current tab the index is -1, which the clamp turns into the first kind.
    return kMatrixKinds[std::clamp(tabs_->currentIndex(), 0, 3)];
}

QString Matrix::processorInput() const
{
    return combo5_->currentText();
}

// Looks at the shown tab only; tabChanged() calls it again for the next one. The brand list itself
// stays visible so that another brand can be chosen. Hidden lists keep their selections, and
// okClicked() still stores them.
void Matrix::UpdateMatrixFields()
{
    const KindRow& row = rows_[static_cast<int>(shownKind())];
    const bool used = row.brand->currentText() != QLatin1String("NotUsed");
    for (QWidget* w : std::initializer_list<QWidget*>{row.labels[1], row.inputTotal, row.labels[2],
                                                      row.address, row.labels[3], row.delay, row.inputNames})
        w->setVisible(used);
}

void Matrix::tabChanged(int tab)
{
    if (tab < 0)
        return;
    // The list is empty until load() fills it. A change of input here also repaints the grid
    // through combo5_'s signal.
    if (combo5_->count() > 0)
        combo5_->setCurrentIndex(kKindTabs[tab].processorInput);
    UpdateMatrixFields();
}

// Stores all four kinds, not just the one on the shown tab.
void Matrix::okClicked()
{
    for (MatrixKind kind : kMatrixKinds) {
        const MatrixKindChoice c = kindChoice(kind);
        const std::pair<const KindField*, std::optional<int>> fields[] = {{&kBrandField, c.brand},
                                                                          {&kInputTotalField, c.inputTotal},
                                                                          {&kAddressField, c.address},
                                                                          {&kDelayField, c.delay}};
        for (const auto& [field, position] : fields)
            context_.store.WriteIni(kMatrixSection, matrixKindKey(kind, field->suffix),
                                    number(position.value_or(field->fallback)));
    }
    hide();
}

// Reads the connection from the store on each call, for the input now selected in combo5_.
void Matrix::printCell(int unit, const QColor& back)
{
    grid_->paintCell(unit, back,
                     QLatin1Char(' ') + storedConnection(context_.store, combo5_->currentText(), unit));
}

void Matrix::CreateConnectionGrid()
{
    const Settings& s = context_.state.settings;
    grid_->resetCells(s.Hnumber, s.Vnumber);
    RefreshConnectionGrid();
}

// Painting each cell white also removes the highlight, which cellClicked() relies on.
void Matrix::RefreshConnectionGrid()
{
    for (int u = 1; u <= grid_->cellCount(); ++u)
        printCell(u, Qt::white);
}

// Rereads the connections but keeps each cell's background, so a highlighted cell stays
// highlighted.
void Matrix::RepaintConnectionGrid()
{
    for (int u = 1; u <= grid_->cellCount(); ++u)
        printCell(u, grid_->cellColour(u));
}

// Overwrites the connections of the selected processor input only. One to one gives unit 5 output
// 5; otherwise each unit gets "0". The repaint comes last because the cells show what is stored,
// and it drops the highlight.
void Matrix::writeWholeMap(bool oneToOne)
{
    const QString input = combo5_->currentText();
    for (int u = 1; u <= context_.state.unitCount(); ++u)
        context_.store.WriteIni(kMatrixSection, connectionKey(input, u),
                                oneToOne ? number(u) : QStringLiteral("0"));
    RefreshConnectionGrid();
}

void Matrix::cancelAll()
{
    writeWholeMap(false);
}

void Matrix::oneToOne()
{
    writeWholeMap(true);
}

void Matrix::cellClicked(int unit)
{
    // The cell's colour is the record of the selection, so clicking the highlighted cell again
    // repaints nothing.
    if (grid_->cellColour(unit) == kSelectedCellColour)
        return;
    RefreshConnectionGrid();
    printCell(unit, kSelectedCellColour);
}

void Matrix::cellDoubleClicked(int unit)
{
    // Set before the window is requested, so the current unit changes even if no MatrixIO comes
    // back.
    context_.state.CurrentUnit = unit;
    if (auto* io = dynamic_cast<MatrixIO*>(context_.windows.ensure("MatrixIO")))
        io->showForUnit(unit);
}

// Gives null when the registry's window of that name is not a Matrix, so callers must check the
// result.
Matrix* matrixWindow(WindowRegistry& windows)
{
    return dynamic_cast<Matrix*>(windows.ensure("Matrix"));
}

} // namespace velmora
