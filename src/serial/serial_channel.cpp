#include "serial_channel.h"

#include "open_errno.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace velmora {

namespace {

// On Unix a full output queue (EAGAIN) and a vanished device (EIO) both arrive as ResourceError.
// Only a hung-up descriptor means the adapter went away; a full queue drains by itself.
bool deviceGone(const QSerialPort& port)
{
#ifdef Q_OS_UNIX
    pollfd p{port.handle(), POLLOUT, 0};
    if (::poll(&p, 1, 0) < 0)
        return true;
    return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    Q_UNUSED(port);
    return true;
#endif
}

std::optional<qint32> baudField(const QString& text)
{
    bool ok = false;
    const int speed = text.trimmed().toInt(&ok);
    return ok && speed > 0 ? std::optional<qint32>(speed) : std::nullopt;
}

std::optional<QSerialPort::Parity> parityField(const QString& text)
{
    const QString parity = text.trimmed().toUpper();
    if (parity == QLatin1String("N"))
        return QSerialPort::NoParity;
    if (parity == QLatin1String("E"))
        return QSerialPort::EvenParity;
    if (parity == QLatin1String("O"))
        return QSerialPort::OddParity;
    if (parity == QLatin1String("M"))
        return QSerialPort::MarkParity;
    if (parity == QLatin1String("S"))
        return QSerialPort::SpaceParity;
    return std::nullopt;
}

std::optional<QSerialPort::DataBits> dataBitsField(const QString& text)
{
    bool ok = false;
    const int bits = text.trimmed().toInt(&ok);
    // 4 data bits is on the list but no port here takes it
    if (ok && bits >= 5 && bits <= 8)
        return static_cast<QSerialPort::DataBits>(bits);
    return std::nullopt;
}

std::optional<QSerialPort::StopBits> stopBitsField(const QString& text)
{
    const QString stop = text.trimmed();
    if (stop == QLatin1String("1"))
        return QSerialPort::OneStop;
    if (stop == QLatin1String("1.5"))
        return QSerialPort::OneAndHalfStop;
    if (stop == QLatin1String("2"))
        return QSerialPort::TwoStop;
    return std::nullopt;
}

} // namespace

bool channelSettingsAccepted(const QString& settingsText)
{
    const QStringList f = settingsText.split(QLatin1Char(','));
    return f.size() == 4 && baudField(f[0]) && parityField(f[1]) && dataBitsField(f[2]) &&
           stopBitsField(f[3]);
}

QString portDeviceName(int portNumber)
{
    const QByteArray override = qgetenv(("VELMORA_COM" + QByteArray::number(portNumber)).constData());
    if (!override.isEmpty())
        return QString::fromLocal8Bit(override);
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
}

QString channelSettingsText(const QString& speed, const QString& parity, const QString& dataBits,
                            const QString& stopBits)
{
    return speed + QLatin1Char(',') + parity.left(1) + QLatin1Char(',') + dataBits + QLatin1Char(',') +
           stopBits;
}

SerialChannel::SerialChannel(QObject* parent) : QObject(parent)
{
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialChannel::onError);
}

ChannelOutcome SerialChannel::configure(int portNumber, const QString& settingsText)
{
    if (port_.isOpen())
        return ChannelOutcome::OtherFailure;
    portNumber_ = portNumber;
    settingsText_ = settingsText;
    if (portNumber >= 1)
        port_.setPortName(portDeviceName(portNumber));

    const QStringList f = settingsText.split(QLatin1Char(','));
    if (f.size() != 4)
        return ChannelOutcome::OtherFailure;
    const auto speed = baudField(f[0]);
    const auto parity = parityField(f[1]);
    const auto bits = dataBitsField(f[2]);
    const auto stop = stopBitsField(f[3]);
    if (speed)
        port_.setBaudRate(*speed);
    if (parity)
        port_.setParity(*parity);
    if (bits)
        port_.setDataBits(*bits);
    if (stop)
        port_.setStopBits(*stop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    return speed && parity && bits && stop ? ChannelOutcome::Done : ChannelOutcome::OtherFailure;
}

ChannelOutcome SerialChannel::open()
{
    if (port_.isOpen())
        return ChannelOutcome::OtherFailure; // the serial control refuses to open an open port
    if (portNumber_ < 1 || portNumber_ > 255)
        return ChannelOutcome::NoSuchPort;
    // Nothing is ever read back, so nothing is buffered from the line either.
    if (port_.open(QIODevice::WriteOnly))
        return ChannelOutcome::Done;
    if (port_.error() == QSerialPort::DeviceNotFoundError)
        return ChannelOutcome::NoSuchPort;
    // A node with no device behind it comes back as a resource or unknown error, like a port
    // that is only busy; the node's own open() tells them apart.
    return outcomeOfOpenErrno(openErrno(portDeviceName(portNumber_)));
}

void SerialChannel::close()
{
    if (port_.isOpen())
        port_.close();
}

ChannelOutcome SerialChannel::write(const QByteArray& frame)
{
    if (!port_.isOpen())
        return ChannelOutcome::NotOpen;
    if (port_.write(frame) != frame.size())
        return ChannelOutcome::OtherFailure;
    port_.flush();
    // A port that vanished under the write has been closed by now: the frame did not go out.
    return port_.isOpen() ? ChannelOutcome::Done : ChannelOutcome::NotOpen;
}

void SerialChannel::onError(QSerialPort::SerialPortError error)
{
    // The adapter went away: later frames meet a closed channel and say so. A line that is only
    // full keeps its channel, and the frames queued behind it go out as it drains.
    if (error == QSerialPort::ResourceError && port_.isOpen() && deviceGone(port_))
        port_.close();
}

} // namespace velmora
