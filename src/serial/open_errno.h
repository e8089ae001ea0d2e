#pragma once

// Why a port failed to open, learnt from the device node itself: Qt reports a node with no device
// behind it (EIO, ENXIO) as ResourceError or UnknownError, beside a full queue or a bad handle,
// and does not expose errno.

#include "serial_channel.h"

#include <QString>

namespace velmora {

// The outcome of an opening that failed with this errno: a node that is absent or has no device
// behind it is "no such port"; a port held by another program or refused by permissions, and
// anything else, is another failure.
ChannelOutcome outcomeOfOpenErrno(int error);

// The errno of a plain non-blocking open() of the device node, or 0 when it opens (it is closed
// again at once). Always 0 where there is no such call.
int openErrno(const QString& device);

} // namespace velmora
