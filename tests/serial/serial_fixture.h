#pragma once

// A serial link over pseudo-terminals, with a config.ini in a temporary folder and the messages
// recorded instead of shown.

#include "serial/serial_link.h"
#include "support/message_recorder.h"
#include "support/pty_peer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <memory>
#include <string>

namespace velmora::testing {

// "F5 B0 11" as bytes, and back, so failures print readable rows.
inline QByteArray bytes(const char* hexRow)
{
    return QByteArray::fromHex(hexRow);
}
inline std::string hexRow(const QByteArray& b)
{
    return b.toHex(' ').toUpper().toStdString();
}

// CPU time of the calling thread only, so the pty reader threads of other tests do not count.
inline double threadCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Port number n + 1 serves channel n, so the numbers of different channels never collide.
constexpr int portOf(int channel)
{
    return channel + 1;
}

class SerialLinkTest : public ::testing::Test {
protected:
    static constexpr int kPortsTouched = 16;

    SerialLinkTest()
    {
        // No test may reach a real port: every number names a missing file unless a pty takes it.
        for (int n = 1; n <= kPortsTouched; ++n)
            qputenv(envName(n).c_str(), missingPath().toLocal8Bit());
        state.settings = builtInSettings();
        state.text = chineseText();
        for (int i = 0; i < kChannelCount; ++i)
            state.settings.ComPort[i] = portOf(i);
    }

    ~SerialLinkTest() override
    {
        link.reset();
        for (auto& p : peers)
            p.reset();
        for (int n = 1; n <= kPortsTouched; ++n)
            qunsetenv(envName(n).c_str());
    }

    static std::string envName(int port) { return "VELMORA_COM" + std::to_string(port); }
    QString missingPath() const { return dir.filePath(QStringLiteral("no-such-port")); }

    // A pty behind channel i, configured (not opened).
    PtyPeer& attach(int i)
    {
        peers[i] = std::make_unique<PtyPeer>(portOf(i));
        link->ConfigureChannel(i);
        return *peers[i];
    }

    // Every channel on its own pty, all open.
    void attachAndOpenAll()
    {
        for (int i = 0; i < kChannelCount; ++i) {
            attach(i);
            ASSERT_EQ(link->channel(i).open(), ChannelOutcome::Done) << "channel " << i;
        }
    }

    void configureAll()
    {
        for (int i = 0; i < kChannelCount; ++i)
            link->ConfigureChannel(i);
    }

    void setEnable(int i, const char* value)
    {
        store.WriteIni(QStringLiteral("ComEnable"), QStringLiteral("ComEnable") + QString::number(i),
                       QString::fromLatin1(value));
    }

    int portMessages() const { return messages.count(state.text.TxtMsgComError); }

    // What channel i received up to a marker written after everything else: a pty keeps order,
    // so anything sent to it before the marker is in the answer, with no fixed wait.
    QByteArray receivedUpToMarker(int i, int timeoutMs = 3000)
    {
        static const QByteArray marker("<end-of-test>");
        EXPECT_EQ(link->channel(i).write(marker), ChannelOutcome::Done) << "channel " << i;
        QElapsedTimer t;
        t.start();
        QByteArray got = peers[i]->received();
        while (!got.endsWith(marker) && t.elapsed() < timeoutMs)
            got = peers[i]->waitFor(static_cast<int>(got.size()) + 1,
                                    timeoutMs - static_cast<int>(t.elapsed()));
        EXPECT_TRUE(got.endsWith(marker)) << "channel " << i << " got " << hexRow(got);
        got.chop(marker.size());
        return got;
    }

    void clearAll()
    {
        for (auto& p : peers)
            if (p)
                p->clear();
        messages.messages.clear();
    }

    QTemporaryDir dir;
    SharedState state;
    ProfileStore store{dir.filePath(QStringLiteral("config.ini"))};
    MessageRecorder messages;
    SystemClock clock;
    std::array<std::unique_ptr<PtyPeer>, kChannelCount> peers;
    std::unique_ptr<SerialLink> link = std::make_unique<SerialLink>(state, store, messages, clock);
};

} // namespace velmora::testing
