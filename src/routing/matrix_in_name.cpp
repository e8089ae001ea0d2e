#include "matrix_in_name.h"

#include "matrix.h"
#include "matrix_route.h"
#include "ui/accessibility.h"
#include "ui/twips.h"

#include "ui/control_names.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>

namespace velmora {

namespace {

const QString kNameSection = QStringLiteral("MatrixName");

// Inputs count from 1, so the third HDMI entry is kept under HDMI_InputName3.
QString nameKey(MatrixKind kind, int input)
{
    return matrixKindKey(kind, "_InputName") + QString::number(input);
}

} // namespace

QString matrixInputName(const ProfileStore& store, const UiText& text, MatrixKind kind, int input)
{
    return store.ReadIni(kNameSection, nameKey(kind, input),
                         text.TxtMatrixInputPrefix + QString::number(input));
}

MatrixInName::MatrixInName(AppContext& context) : Dialog("MatrixInName", context.windows), context_(context)
{
    auto* layout = new QGridLayout(this);
    frame1_ = makeControl<QGroupBox>(this, "Frame1");
    auto* inner = new QGridLayout(frame1_);
    combo1_ = makeTypedList(frame1_, "Combo1");
    combo1_->setFixedWidth(twips(2220));
    text1_ = makeControl<QLineEdit>(frame1_, "Text1");
    command1_ = makeControl<QPushButton>(frame1_, "Command1");
    command2_ = makeControl<QPushButton>(frame1_, "Command2");
    inner->addWidget(combo1_, 0, 0, 1, 2);
    inner->addWidget(text1_, 1, 0, 1, 2);
    inner->addWidget(command1_, 2, 0);
    inner->addWidget(command2_, 2, 1);
    layout->addWidget(frame1_);
    setDesignedSize(QSize(twips(4245), twips(2775)));
    connect(combo1_, &QComboBox::currentIndexChanged, this, &MatrixInName::entryChosen);
    // Choosing the entry that is current again (after typing over it) chooses it as well.
    connect(combo1_, &QComboBox::activated, this, &MatrixInName::entryChosen);
    // Typing into the list's own field leaves no entry chosen.
    connect(combo1_->lineEdit(), &QLineEdit::textEdited, this, [this] { typedOver_ = true; });
    connect(command1_, &QPushButton::clicked, this, &MatrixInName::okClicked);
    connect(command2_, &QPushButton::clicked, this, &QWidget::close);
    setDefaultButton(command1_);
    setCancelButton(command2_);
    // Another window of the program becoming active means the next activation comes back from
    // the program itself; the program coming back from another application leaves the flag alone.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        const QWidget* active = QApplication::activeWindow();
        if (active && active != this)
            listOnActivation_ = true;
    });
}

void MatrixInName::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
}

void MatrixInName::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtInputNameCaption);
    // No label stands beside them: the list holds the inputs, the entry the name for the one chosen.
    nameComboBox(combo1_, t.TxtMatrixInput);
    text1_->setAccessibleName(t.TxtInputNameCaption);
    command1_->setText(t.TxtOk);
    command2_->setText(t.TxtClose);
}

bool MatrixInName::event(QEvent* event)
{
    // Its first showing, or back from another window of the program: a name half typed when the
    // operator only switched to another application stays.
    if (event->type() == QEvent::WindowActivate && listOnActivation_) {
        listOnActivation_ = false;
        listNames();
    }
    return Dialog::event(event);
}

std::pair<MatrixKind, int> MatrixInName::shownKindInputs()
{
    Matrix* matrix = matrixWindow(context_.windows);
    if (!matrix)
        return {MatrixKind::HDMI, 4};
    const MatrixKind kind = matrix->shownKind();
    // List positions count from 0, so position 7 means 8 inputs; with no entry selected yet,
    // value_or(3) + 1 gives 4.
    return {kind, matrix->kindChoice(kind).inputTotal.value_or(3) + 1};
}

void MatrixInName::fill(MatrixKind kind, int inputs, bool followText)
{
    frame1_->setTitle(matrixKindText(kind));
    // clear() and the first addItem() move the current index; without the block, entryChosen would
    // replace the text in Text1, which okClicked still has to show.
    const QSignalBlocker quiet(combo1_);
    combo1_->clear();
    for (int i = 1; i <= inputs; ++i) {
        combo1_->addItem(matrixInputName(context_.store, context_.state.text, kind, i));
        if (followText)
            combo1_->setEditText(text1_->text());
    }
}

void MatrixInName::listNames()
{
    const auto [kind, inputs] = shownKindInputs();
    fill(kind, inputs, false);
    typedOver_ = false;
    // The refill left position 0 current with signals blocked, so setting 0 directly would emit
    // nothing. Passing through -1 forces the change; entryChosen ignores the -1 and copies on the
    // 0.
    combo1_->setCurrentIndex(-1);
    combo1_->setCurrentIndex(0); // choosing it copies its name into Text1
}

void MatrixInName::entryChosen(int position)
{
    typedOver_ = false;
    if (position >= 0)
        text1_->setText(combo1_->itemText(position));
}

void MatrixInName::okClicked()
{
    const auto [kind, inputs] = shownKindInputs();
    frame1_->setTitle(matrixKindText(kind));
    // Taken before fill() empties the list and loses the position. Position 2 stores the name
    // under input 3.
    const int position = typedOver_ ? -1 : combo1_->currentIndex();
    // Text typed into the list's own field chooses no entry: there is no input to store it under.
    if (position < 0)
        return;
    context_.store.WriteIni(kNameSection, nameKey(kind, position + 1), text1_->text());
    fill(kind, inputs, true);
    // The entry just stored stays chosen, its name in the edit field.
    if (position < combo1_->count()) {
        // The input count may have dropped since the list was last filled: position 6 has no entry
        // in a list rebuilt with 4.
        const QSignalBlocker quiet(combo1_);
        combo1_->setCurrentIndex(position);
    }
    combo1_->setEditText(text1_->text());
}

} // namespace velmora
