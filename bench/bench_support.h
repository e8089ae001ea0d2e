#pragma once

// What the benchmarks share: the fully populated config.ini in a temporary folder, notifiers that
// show nothing, the far end of a port, CPU clocks and the wall side of the paced runs.

#include "full_config.h"
#include "serial/paced_batch.h"
#include "serial/serial_link.h"
#include "text/notifier.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace velmora {

// Runs the event loop until no paced batch runs or waits.
inline void runBatchesToTheirEnd(SerialLink& link)
{
    QEventLoop loop;
    bool ended = false;
    link.batches().whenIdle([&] {
        ended = true;
        loop.quit();
    });
    if (!ended)
        loop.exec();
}

class SilentNotifier final : public Notifier {
public:
    void showMessage(const QString&, const QString&) override {}
};

struct Folder {
    explicit Folder(const QByteArray& contents = fullConfig())
    {
        QFile f(dir.filePath("config.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(contents);
        for (int n = 1; n <= 16; ++n)
            qputenv(("VELMORA_COM" + std::to_string(n)).c_str(), dir.filePath("no-port").toLocal8Bit());
    }
    QTemporaryDir dir;
};

// Counts the messages instead of showing them.
class CountingNotifier final : public Notifier {
public:
    void showMessage(const QString&, const QString&) override { ++count; }
    int count = 0;
};

// The far end of a port: a pseudo-terminal whose reader sleeps until bytes arrive, so the CPU it
// costs is the bytes' own and the process figure is the program's.
class DrainedPty {
public:
    explicit DrainedPty(int portNumber) : port_(portNumber)
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 || pipe(stop_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        const std::string slave = ptsname(master_);
        keeper_ = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
        termios t{};
        tcgetattr(keeper_, &t);
        cfmakeraw(&t);
        tcsetattr(keeper_, TCSANOW, &t);
        qputenv(("VELMORA_COM" + std::to_string(port_)).c_str(), QByteArray::fromStdString(slave));
        reader_ = std::thread([this] {
            char buf[4096];
            pollfd p[2] = {{master_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            while (::poll(p, 2, -1) > 0 && !(p[1].revents & POLLIN)) {
                const ssize_t n = (p[0].revents & POLLIN) ? ::read(master_, buf, sizeof buf) : 0;
                if (n > 0) {
                    const long at = nowNs();
                    if (bytes_ == 0)
                        firstNs_ = at;
                    lastNs_ = at;
                    bytes_ += n;
                }
            }
        });
    }
    ~DrainedPty()
    {
        const char x = 0;
        if (::write(stop_[1], &x, 1) == 1)
            reader_.join();
        else
            reader_.detach();
        for (int fd : {keeper_, master_, stop_[0], stop_[1]})
            ::close(fd);
        qunsetenv(("VELMORA_COM" + std::to_string(port_)).c_str());
    }
    long bytes() const { return bytes_; }
    // Milliseconds from the first bytes that arrived to the last.
    double spanMs() const { return static_cast<double>(lastNs_ - firstNs_) / 1e6; }
    void clear() { bytes_ = 0; }

private:
    static long nowNs()
    {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
    }

    int port_;
    std::atomic<long> firstNs_{0}, lastNs_{0};
    int master_ = -1, keeper_ = -1;
    int stop_[2] = {-1, -1};
    std::atomic<long> bytes_{0};
    std::thread reader_;
};

inline double cpuSeconds(clockid_t which)
{
    timespec t{};
    clock_gettime(which, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The wall side of the paced benchmarks: 3 (what CI runs) unless VELMORA_BENCH_SIDE says.
inline void benchWallSides(benchmark::internal::Benchmark* b)
{
    const QByteArray side = qgetenv("VELMORA_BENCH_SIDE");
    b->Arg(side.isEmpty() ? 3 : std::clamp(side.toInt(), 1, 15));
}

} // namespace velmora
