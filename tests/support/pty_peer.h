#pragma once

// The far end of a serial channel: a pseudo-terminal pair whose slave VELMORA_COM<n> names.
// A reader thread collects what arrives, with the time each piece arrived.

#include <QByteArray>

#include <termios.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora::testing {

class PtyPeer {
public:
    using Clock = std::chrono::steady_clock;
    struct Chunk {
        Clock::time_point at;
        QByteArray bytes;
    };

    // Opens a pair and points VELMORA_COM<portNumber> at its slave.
    explicit PtyPeer(int portNumber);
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    const std::string& slavePath() const { return slavePath_; }

    // Everything received so far.
    QByteArray received() const;
    std::vector<Chunk> chunks() const;
    // Waits (handling events) until at least n bytes arrived or the timeout passed.
    QByteArray waitFor(int n, int timeoutMs = 2000) const;
    // Lets pending writes arrive, then returns all of it.
    QByteArray settle(int ms = 50) const;
    void clear();

    // The far end stops reading, so the line fills up as a slow or stalled device would let it;
    // resumeReading() drains it again.
    void pauseReading() { paused_ = true; }
    void resumeReading() { paused_ = false; }

    // The line settings in force while the port is open. A pty keeps the speed, the stop bits and
    // the odd and stick parity flags, but always runs 8 data bits without parity.
    termios lineSettings() const;

    // The adapter is pulled out: the far end goes away.
    void hangUp();

private:
    void readLoop();
    void stopReader();

    int port_;
    int master_ = -1;
    int slaveKeeper_ = -1; // keeps the line up between opens
    std::string slavePath_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> paused_{false};
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<Chunk> chunks_;
};

} // namespace velmora::testing
