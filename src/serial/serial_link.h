#pragma once

// The six channels and every sender: the wall-unit link on channel 0 and the matrix senders
// with their channel routing. Senders catch their own failures: a closed channel shows the port
// message once per frame, anything else drops the frame silently, and the caller always goes on.

#include "clock.h"
#include "serial_channel.h"
#include "state/matrix_kind.h"
#include "state/shared_state.h"
#include "text/notifier.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

inline constexpr int kWallPort = 0;
inline constexpr int kSharedMatrixPort = 1;

// The channel of a kind's own matrix port: 2 AV, 3 VGA, 4 DVI, 5 HDMI.
constexpr int matrixKindPort(MatrixKind kind)
{
    return 2 + static_cast<int>(kind);
}

// Where a matrix frame goes, from the stored enable keys: the shared matrix port when its key is
// 1, else the kind's own port when that key is 1, else the wall port. Nothing (the frame is
// dropped) when a key it needs is not a number.
std::optional<int> routeMatrixFrame(MatrixKind kind, const QString& sharedEnable, const QString& kindEnable);

// The 7-byte unit frame: header, B0, first and last unit address, command, value, AE.
QByteArray wallCommandFrame(std::uint8_t header, int first, int last, std::uint8_t cmd, std::uint8_t val);

// First and last unit address of a selection: 16 x row + column of the two corners.
int firstUnitAddress(const UnitSelection& sel);
int lastUnitAddress(const UnitSelection& sel);

class BatchRunner;

class SerialLink {
public:
    SerialLink(SharedState& state, ProfileStore& store, Notifier& notifier, const MsClock& clock);
    ~SerialLink();

    SerialChannel& channel(int i) { return *channels_[i]; }

    // Applies channel i's settings to its closed port.
    void ConfigureChannel(int i);
    // Channel 0 always, channels 1 to 5 whose enable key is 1; stops at the first failure.
    void OpenStartupChannels();
    void closeAll();

    void SendWallCommand(std::uint8_t cmd, std::uint8_t val);
    void SendAllUnitsCommand(std::uint8_t cmd, std::uint8_t val);
    void SendAddressCommand(std::uint8_t cmd, std::uint8_t val);
    void SendAddressCommandAll(std::uint8_t cmd, std::uint8_t val);
    void SendIdCommand(std::uint8_t id, std::uint8_t cmd);

    void SendToAVMatrix(const QByteArray& frame) { sendToMatrix(MatrixKind::AV, frame); }
    void SendToVGAMatrix(const QByteArray& frame) { sendToMatrix(MatrixKind::VGA, frame); }
    void SendToDVIMatrix(const QByteArray& frame) { sendToMatrix(MatrixKind::DVI, frame); }
    void SendToHDMIMatrix(const QByteArray& frame) { sendToMatrix(MatrixKind::HDMI, frame); }
    void sendToMatrix(MatrixKind kind, const QByteArray& frame);

    // The channel a matrix frame of this kind goes to now, reading the keys afresh.
    std::optional<int> MatrixPortRouting(MatrixKind kind) const;

    void DelayMs(std::int32_t ms) { velmora::DelayMs(clock_, ms); }
    const MsClock& clock() const { return clock_; }
    // When the last frame was handed to the operating system; paced batches count from it.
    SteadyTime lastFrameSentAt() const { return lastFrameSentAt_; }
    SharedState& state() { return state_; }
    // The paced batches of every sender, run one at a time.
    BatchRunner& batches() { return *batches_; }

private:
    void sendFrame(int channel, const QByteArray& frame);
    void showPortMessage();

    SharedState& state_;
    ProfileStore& store_;
    Notifier& notifier_;
    const MsClock& clock_;
    std::array<std::unique_ptr<SerialChannel>, kChannelCount> channels_;
    SteadyTime lastFrameSentAt_{};
    std::unique_ptr<BatchRunner> batches_; // last: its steps may use everything above
};

} // namespace velmora
