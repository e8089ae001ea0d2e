#pragma once

// The arrows of the step buttons (one step down, one step up). The style builds an icon anew at
// every request, searching the icon theme and reading its images, over half a millisecond each,
// so the windows share one pair made by the application's style.

#include <QIcon>

namespace velmora {

struct ArrowIcons {
    QIcon left;
    QIcon right;
};

const ArrowIcons& arrowIcons();

} // namespace velmora
