/*
 * Builds the frames for the wall units, picks the channel each wall or matrix frame goes out on,
 * and turns a closed channel into the port message. Every sender ends in sendFrame, which writes
 * to one channel and stamps the time that paced batches count from. Matrix frames pass through
 * MatrixPortRouting first, which reads the enable keys again for each frame, so a changed key
 * counts from the next one. A channel has to be configured before it is opened, because opening
 * uses the port number stored then.
 */
#include "serial_link.h"

#include "config/value_parsing.h"
#include "paced_batch.h"

namespace velmora {

namespace {

const QString kComEnable = QStringLiteral("ComEnable");

QString enableKey(int i)
{
    return QStringLiteral("ComEnable") + QString::number(i);
}

} // namespace

// With the shared key "0" and the kind's key "1" an HDMI frame goes to channel 5; with both "0" it
// falls back to channel 0.
std::optional<int> routeMatrixFrame(MatrixKind kind, const QString& sharedEnable, const QString& kindEnable)
{
    const auto shared = parseWholeNumber(sharedEnable);
    if (!shared)
        return std::nullopt;
    if (*shared == 1)
        return kSharedMatrixPort;
    const auto own = parseWholeNumber(kindEnable);
    if (!own)
        return std::nullopt;
    return *own == 1 ? matrixKindPort(kind) : kWallPort;
}

QByteArray wallCommandFrame(std::uint8_t header, int first, int last, std::uint8_t cmd, std::uint8_t val)
{
    // The casts keep only the low byte of first and last, so callers check the range beforehand.
    const char bytes[7] = {static_cast<char>(header), static_cast<char>(0xB0), static_cast<char>(first),
                           static_cast<char>(last),   static_cast<char>(cmd),  static_cast<char>(val),
                           static_cast<char>(0xAE)};
    return QByteArray(bytes, 7);
}

int firstUnitAddress(const UnitSelection& sel)
{
    // Row 2, column 3 gives 16 * 2 + 3 = 35, or 0x23: row and column read as one hex digit each.
    return 16 * sel.minRow() + sel.minCol();
}
int lastUnitAddress(const UnitSelection& sel)
{
    return 16 * sel.maxRow() + sel.maxCol();
}

SerialLink::SerialLink(SharedState& state, ProfileStore& store, Notifier& notifier, const MsClock& clock)
    : state_(state), store_(store), notifier_(notifier), clock_(clock)
{
    for (auto& c : channels_)
        c = std::make_unique<SerialChannel>();
    batches_ = std::make_unique<BatchRunner>(*this);
}

SerialLink::~SerialLink()
{
    // The runner goes first, dropping its queued steps, so none of them can send on a channel that
    // is being closed.
    batches_.reset();
    closeAll();
}

void SerialLink::ConfigureChannel(int i)
{
    const Settings& s = state_.settings;
    // The result is not looked at. An open port refuses the call and keeps its old settings, so
    // close the channel first.
    channels_[i]->configure(
        s.ComPort[i], channelSettingsText(s.ComSpeed[i], s.ComParity[i], s.ComDataBits[i], s.ComStopBits[i]));
}

void SerialLink::OpenStartupChannels()
{
    auto opened = [this](int i) {
        const ChannelOutcome outcome = channels_[i]->open();
        // Any other refusal, such as a busy port, also ends the opening but shows nothing.
        if (outcome == ChannelOutcome::NoSuchPort)
            showPortMessage();
        return outcome == ChannelOutcome::Done;
    };
    if (!opened(kWallPort))
        return;
    for (int i = 1; i < kChannelCount; ++i) {
        const auto enabled = parseWholeNumber(store_.ReadIni(kComEnable, enableKey(i), QStringLiteral("0")));
        if (!enabled)
            return; // not a number: the opening stops without a message
        // A channel that is switched off is passed over and does not stop the loop.
        if (*enabled == 1 && !opened(i))
            return;
    }
}

void SerialLink::closeAll()
{
    for (auto& c : channels_)
        c->close();
}

void SerialLink::SendWallCommand(std::uint8_t cmd, std::uint8_t val)
{
    const int first = firstUnitAddress(state_.selection), last = lastUnitAddress(state_.selection);
    // Row 15, column 15 gives 0xFF, the last address that fits; row 16, column 0 gives 0x100 and
    // is dropped.
    if (first > 0xFF || last > 0xFF)
        return; // an address that does not fit its byte drops the frame
    sendFrame(kWallPort, wallCommandFrame(0xF5, first, last, cmd, val));
}

void SerialLink::SendAllUnitsCommand(std::uint8_t cmd, std::uint8_t val)
{
    // The range is fixed, from row 1, column 1 to row 15, column 15, whatever is selected.
    sendFrame(kWallPort, wallCommandFrame(0xF5, 0x11, 0xFF, cmd, val));
}

void SerialLink::SendAddressCommand(std::uint8_t cmd, std::uint8_t val)
{
    const int first = firstUnitAddress(state_.selection), last = lastUnitAddress(state_.selection);
    if (first > 0xFF || last > 0xFF)
        return;
    sendFrame(kWallPort, wallCommandFrame(0xF6, first, last, cmd, val));
}

void SerialLink::SendAddressCommandAll(std::uint8_t cmd, std::uint8_t val)
{
    sendFrame(kWallPort, wallCommandFrame(0xF6, 0x00, 0x00, cmd, val));
}

void SerialLink::SendIdCommand(std::uint8_t id, std::uint8_t cmd)
{
    const char bytes[6] = {
        static_cast<char>(0xD5), static_cast<char>(0xEE), static_cast<char>(id), static_cast<char>(cmd), 0x01,
        static_cast<char>(0xA8)};
    sendFrame(kWallPort, QByteArray(bytes, 6));
}

std::optional<int> SerialLink::MatrixPortRouting(MatrixKind kind) const
{
    const QString shared = store_.ReadIni(kComEnable, enableKey(kSharedMatrixPort), QStringLiteral("0"));
    // The kind's key matters only when the shared port is off; read it only then.
    const auto sharedOn = parseWholeNumber(shared);
    // In both cases routeMatrixFrame returns before it parses the kind's key, so the placeholder
    // passed here has no effect.
    if (!sharedOn || *sharedOn == 1)
        return routeMatrixFrame(kind, shared, QString());
    return routeMatrixFrame(kind, shared,
                            store_.ReadIni(kComEnable, enableKey(matrixKindPort(kind)), QStringLiteral("0")));
}

void SerialLink::sendToMatrix(MatrixKind kind, const QByteArray& frame)
{
    if (const auto channel = MatrixPortRouting(kind))
        sendFrame(*channel, frame);
}

void SerialLink::sendFrame(int channel, const QByteArray& frame)
{
    if (state_.ProgramEnding)
        return; // the channels are closing: a batch's last frames go nowhere, without a message
    const ChannelOutcome outcome = channels_[channel]->write(frame);
    // Only a frame that went out moves the stamp; a failed one leaves the pace of a batch as it
    // was.
    if (outcome == ChannelOutcome::Done)
        lastFrameSentAt_ = std::chrono::steady_clock::now();
    else if (outcome == ChannelOutcome::NotOpen)
        showPortMessage();
}

void SerialLink::showPortMessage()
{
    notifier_.showMessage(state_.text.TxtMsgComError, state_.text.TxtMsgErrorTitle);
}

} // namespace velmora
