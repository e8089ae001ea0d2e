#pragma once

// ID control: remote-control keys for units chosen by their numeric ID, one ID or every ID of
// a range, instead of by their place on the wall.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

inline constexpr int kIdKeyCount = 8;
inline constexpr int kMaxUnitId = 255;

// The numeric value of an entry: the number its text begins with (blanks before it skipped),
// 0 when it begins with none.
double leadingNumber(const QString& text);

// An entry's value as a unit ID, 0..255.
std::uint8_t idFromEntry(const QString& text);

struct IdRange {
    int lower;
    int upper;
};
// The two ends of a range in either order.
IdRange idRange(const QString& end1, const QString& end2);

// The command of key i; nothing outside the table.
std::optional<std::uint8_t> idKeyCommand(int key);

class IDctrl final : public Dialog {
    Q_OBJECT
public:
    explicit IDctrl(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

    // Sends the command to the chosen IDs; a range is paced 50 ms a frame and ends early when
    // the window is closed.
    void ID_send(std::uint8_t command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kEntries = 3; // Text1 single, Text2 and Text3 the range

    void keyClicked(int key);
    void entryChanged(int entry);
    void scrollChanged(int entry);

    AppContext& context_;
    QGroupBox* frame1_;
    QGroupBox* frame2_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    std::array<QLineEdit*, kEntries> entries_{};
    std::array<QScrollBar*, kEntries> scrolls_{};
    std::array<QPushButton*, kIdKeyCount> keys_{};
};

} // namespace velmora
