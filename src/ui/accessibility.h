#pragma once

// What screen readers are told about our windows beyond what Qt tells them by itself.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QString>

namespace velmora {

// A framed area inside a window. Accessibility shows it as a panel: a plain QFrame shows as a
// border, which reaches AT-SPI as "frame", the role of a top-level window.
class PanelFrame : public QFrame {
    Q_OBJECT
public:
    explicit PanelFrame(QWidget* parent = nullptr);
};

// Names a combo box and its parts, the edit part and the drop-down list, which Qt names after
// nothing. Where no label stands beside it, this is its only name.
void nameComboBox(QComboBox* combo, const QString& name);

// Puts the caption on a label and on the parts of its buddy that take no name from it: the edit
// part and the drop-down list of a combo box. (An entry is named after its buddy label by Qt
// itself; a combo box on Unix speaks its current item as its name and its label through the
// "labelled by" relation that the buddy gives.)
void setLabelCaption(QLabel* label, const QString& caption);

} // namespace velmora
