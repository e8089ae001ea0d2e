#pragma once

// The arrows of the step buttons (one step down, one step up). They are drawn here once and shared:
// the style's standard arrows search the icon theme and read image files at every request, which
// made them a large part of the start-up.

#include <QIcon>

namespace velmora {

struct ArrowIcons {
    QIcon left;
    QIcon right;
};

const ArrowIcons& arrowIcons();

} // namespace velmora
