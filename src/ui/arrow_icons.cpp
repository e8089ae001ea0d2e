#include "arrow_icons.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace velmora {

const ArrowIcons& arrowIcons()
{
    static QPointer<QStyle> madeBy;
    static ArrowIcons icons;
    QStyle* style = QApplication::style();
    if (!madeBy || madeBy != style) {
        icons = {style->standardIcon(QStyle::SP_ArrowLeft), style->standardIcon(QStyle::SP_ArrowRight)};
        madeBy = style;
        // The images go with the application, not after it.
        qAddPostRoutine([] {
            icons = {};
            madeBy = nullptr;
        });
    }
    return icons;
}

} // namespace velmora
