#pragma once

// The title window (the heading above the wall grid) and the About window.

#include "ui/accessibility.h"
#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace velmora {

inline const QString kProgramVersion = QStringLiteral("V2.8.1");

class Rename final : public Dialog {
    Q_OBJECT
public:
    explicit Rename(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

private:
    void buttonClicked(int button);

    AppContext& context_;
    QLabel* label1_;
    QLineEdit* text1_;
    std::array<QPushButton*, 2> buttons_{};
};

// Any click on it, its frame or its texts closes it.
class About final : public Dialog {
    Q_OBJECT
public:
    explicit About(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& context_;
    PanelFrame* frame1_;
    QLabel* label1_;
    QLabel* label3_;
};

} // namespace velmora
