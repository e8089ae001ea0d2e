#include "matrix_io.h"

#include "config/value_parsing.h"
#include "matrix.h"
#include "matrix_route.h"

#include "ui/accessibility.h"
#include "ui/control_names.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace velmora {

MatrixIO::MatrixIO(AppContext& context) : Dialog("MatrixIO", context.windows), context_(context)
{
    auto* layout = new QGridLayout(this);
    label1_ = makeControl<QLabel>(this, "Label1");
    combo1_ = makeControl<QComboBox>(this, "Combo1");
    label1_->setBuddy(combo1_);
    combo1_->installEventFilter(this);
    command1_ = makeControl<QPushButton>(this, "Command1");
    command2_ = makeControl<QPushButton>(this, "Command2");
    layout->addWidget(label1_, 0, 0, 1, 2);
    layout->addWidget(combo1_, 1, 0, 1, 2);
    layout->addWidget(command1_, 2, 0);
    layout->addWidget(command2_, 2, 1);
    setDesignedSize(QSize(twips(3765), twips(2100)));
    connect(command1_, &QPushButton::clicked, this, &MatrixIO::okClicked);
    connect(command2_, &QPushButton::clicked, this, &QWidget::close);
    setDefaultButton(command1_);
    setCancelButton(command2_);
}

void MatrixIO::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    // The texts of the language in effect now.
    QStringList items{context_.state.text.TxtNoMatrix};
    for (int k = 1; k <= 255; ++k)
        items << context_.state.text.TxtMatrixOutputPrefix + QString::number(k);
    combo1_->addItems(items);
}

void MatrixIO::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtMatrixOutputCaption);
    setLabelCaption(label1_, t.TxtMatrixOutputLabel);
    command1_->setText(t.TxtOk);
    command2_->setText(t.TxtCancel);
}

void MatrixIO::showForUnit(int unit)
{
    context_.state.CurrentUnit = unit;
    // A hidden dialog preselects as it is shown; an open one is already showing.
    if (isVisible())
        preselect();
    show();
    raise();
    activateWindow();
}

void MatrixIO::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    preselect();
}

void MatrixIO::preselect()
{
    Matrix* matrix = matrixWindow(context_.windows);
    if (!matrix)
        return;
    const int u = context_.state.CurrentUnit;
    shownFor_.emplace(matrix->processorInput(), u);
    // No stored output, or one that is no entry of the list: the unit's own number.
    const auto stored = parseWholeNumber(context_.store.ReadIni(
        QStringLiteral("Matrix"), connectionKey(shownFor_->first, u), QString::number(u)));
    const bool fits = stored && *stored >= 0 && *stored <= 255;
    combo1_->setCurrentIndex(fits ? static_cast<int>(*stored) : std::clamp(u, 0, 255));
}

bool MatrixIO::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != combo1_)
        return Dialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A digit or Backspace unlocks the list, any other character locks it. Keys without a
        // character (arrows, Shift) leave the lock as it is; Tab still moves the focus, and
        // Return and Escape are the window's OK and Cancel, not typed characters.
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        if (text.isEmpty() && key->key() != Qt::Key_Backspace)
            return locked_;
        const bool unlocks = key->key() == Qt::Key_Backspace ||
                             (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'));
        locked_ = !unlocks;
        return locked_;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return locked_;
    default:
        return false;
    }
}

void MatrixIO::okClicked()
{
    // CurrentUnit and the settings window's input may have moved on while the dialog stood open.
    if (shownFor_) {
        const auto& [input, unit] = *shownFor_;
        context_.store.WriteIni(QStringLiteral("Matrix"), connectionKey(input, unit),
                                QString::number(combo1_->currentIndex()));
        // A settings window closed meanwhile reads the map afresh when it is next created.
        if (auto* matrix = dynamic_cast<Matrix*>(context_.windows.find("Matrix")))
            matrix->RepaintConnectionGrid();
    }
    close();
}

} // namespace velmora
