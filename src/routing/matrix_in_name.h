#pragma once

// The input-name dialog: names the inputs of the matrix of the tab shown in the matrix settings
// window. It lists the names afresh from config.ini when it is first activated and whenever it
// becomes active again after another window of the program; OK stores one name at once.

#include "ui/app_context.h"
#include "ui/dialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velmora {

enum class MatrixKind;

class MatrixInName final : public Dialog {
    Q_OBJECT
public:
    explicit MatrixInName(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;
    // Lists the names of the kind shown in the matrix settings window, input 1 chosen.
    void listNames();

protected:
    bool event(QEvent* event) override;

private:
    void entryChosen(int position);
    void okClicked();
    // The kind of the tab shown and its number of inputs, as the settings window stands now.
    std::pair<MatrixKind, int> shownKindInputs();
    void fill(MatrixKind kind, int inputs, bool followText);

    AppContext& context_;
    QGroupBox* frame1_;
    QComboBox* combo1_;
    QLineEdit* text1_;
    QPushButton* command1_;
    QPushButton* command2_;
    bool typedOver_ = false;
    // Whether the next activation lists the names again.
    bool listOnActivation_ = true;
};

// The stored name of input i of a kind, or the prefix and i when none is stored.
QString matrixInputName(const ProfileStore& store, const UiText& text, MatrixKind kind, int input);

} // namespace velmora
