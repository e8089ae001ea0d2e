#include "open_errno.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velmora {

ChannelOutcome outcomeOfOpenErrno(int error)
{
    switch (error) {
    case ENOENT: // no node
    case ENODEV: // a node for a driver that is not there
    case ENXIO:  // a node with no device behind it
    case EIO:    // a serial port with no UART behind it
        return ChannelOutcome::NoSuchPort;
    default:
        return ChannelOutcome::OtherFailure;
    }
}

int openErrno(const QString& device)
{
#ifdef Q_OS_UNIX
    // Non-blocking, so a line without carrier does not hold the interface; the same write-only
    // mode as the channel's own opening.
    const int fd =
        ::open(QFile::encodeName(device).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
#else
    Q_UNUSED(device);
#endif
    return 0;
}

} // namespace velmora
