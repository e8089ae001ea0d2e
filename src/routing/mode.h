#pragma once

// The user-mode window: 16 named scenes. A save tells every unit to store its state in slot n and
// keeps each unit's source and matrix input in [SourceMode<n>]; a recall tells the units to
// recall slot n, re-sends the recorded matrix routes paced 100 ms per unit, then puts the recorded
// labels back on the wall grid.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmora {

class ProfileStore;
class SerialLink;

// The wait before every unit of a recall, whatever the unit's source.
inline constexpr int kModeRecallDelayMs = 100;

// "SourceMode<n>", the section of mode n.
QString sourceModeSection(int n);

// Re-sends unit u's recorded route: the source's matrix with brand, address and output as
// config.ini holds them. Nothing for a source without a matrix, for a unit recorded without an
// input, or when a stored input or output does not fit its byte; an output that is no number is
// the key's default 0, as in the source window.
void ModeMatrix(SerialLink& link, const ProfileStore& store, const QString& source, const QString& input,
                int unit);

class Mode final : public Dialog {
    Q_OBJECT
public:
    explicit Mode(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

    // The window's procedures. They work on the run's context only, never on the window, so a
    // recall runs to its end when the window is closed during one of its waits.
    static void SaveSourceMode(AppContext& context, int n);
    // Starts the recall as a paced batch after any batch before it; done runs after the labels
    // are restored. The program's end stops it (then no label is restored and done does not run).
    static void UseSourceMode(AppContext& context, int n, std::function<void()> done);
    static void RestoreModeLabels(AppContext& context, int n);

private:
    void List1Click();
    void Command1Click(); // Save
    void Command2Click(); // Apply
    void fillList();
    // The selected position of List1, -1 when none.
    int selectedPosition() const;
    // The controls are off while a recall runs, so nothing here starts a second one or a save.
    void setRecalling(bool on);

    AppContext& context_;
    QListWidget* list1_;
    QLabel* label1_;
    QLineEdit* text1_;
    QPushButton* command1_;
    QPushButton* command2_;
};

} // namespace velmora
