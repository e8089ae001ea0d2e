/*
 * Plays the device at the far end of a serial line through a pseudo-terminal pair. The constructor
 * publishes the slave's path in an environment variable and starts a thread that stores what
 * arrives as timed chunks. The test thread takes copies of them under the same mutex, and the
 * waiting calls keep Qt events running meanwhile.
 */
#include "pty_peer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace velmora::testing {

PtyPeer::PtyPeer(int portNumber) : port_(portNumber)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave opens only after both calls succeed. No destructor runs when a constructor throws,
    // so the failure paths close the descriptors themselves.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        if (master_ >= 0)
            ::close(master_);
        throw std::runtime_error("no pseudo-terminal");
    }
    slavePath_ = ptsname(master_);
    slaveKeeper_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
    if (slaveKeeper_ < 0) {
        ::close(master_);
        throw std::runtime_error("pseudo-terminal slave does not open");
    }
    termios t{};
    tcgetattr(slaveKeeper_, &t);
    // Raw mode stops the terminal from echoing or translating bytes, so frames arrive as they were
    // written.
    cfmakeraw(&t);
    tcsetattr(slaveKeeper_, TCSANOW, &t);
    qputenv(("VELMORA_COM" + std::to_string(portNumber)).c_str(), QByteArray::fromStdString(slavePath_));
    reader_ = std::thread([this] { readLoop(); });
}

PtyPeer::~PtyPeer()
{
    stopReader();
    if (slaveKeeper_ >= 0)
        ::close(slaveKeeper_);
    if (master_ >= 0)
        ::close(master_);
    qunsetenv(("VELMORA_COM" + std::to_string(port_)).c_str());
}

// hangUp() stops the reader early, and the destructor must not join it a second time.
void PtyPeer::stopReader()
{
    // The reader looks at this flag between short waits, so the join ends within milliseconds.
    stop_ = true;
    if (reader_.joinable())
        reader_.join();
}

void PtyPeer::readLoop()
{
    char buf[4096];
    while (!stop_) {
        int fd = master_;
        if (fd < 0)
            return;
        if (paused_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        pollfd p{fd, POLLIN, 0};
        // The 5 ms limit brings the loop back to stop_ and paused_ even on a silent line.
        if (::poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            std::lock_guard lock(mutex_);
            chunks_.push_back({Clock::now(), QByteArray(buf, static_cast<qsizetype>(n))});
        }
    }
}

QByteArray PtyPeer::received() const
{
    std::lock_guard lock(mutex_);
    QByteArray all;
    for (const auto& c : chunks_)
        all += c.bytes;
    return all;
}

std::vector<PtyPeer::Chunk> PtyPeer::chunks() const
{
    std::lock_guard lock(mutex_);
    return chunks_;
}

QByteArray PtyPeer::waitFor(int n, int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    // On a timeout the result is shorter than n; it can also be longer, as nothing is cut off.
    while (received().size() < n && t.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return received();
}

QByteArray PtyPeer::settle(int ms) const
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return received();
}

void PtyPeer::clear()
{
    std::lock_guard lock(mutex_);
    chunks_.clear();
}

termios PtyPeer::lineSettings() const
{
    termios t{};
    tcgetattr(slaveKeeper_, &t);
    return t;
}

void PtyPeer::hangUp()
{
    // The reader uses master_ without a lock, so it is joined before the descriptor is closed. The
    // -1 keeps the destructor from closing it again.
    stopReader();
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}

} // namespace velmora::testing
