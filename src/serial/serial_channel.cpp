#include "serial_channel.h"

#include "open_errno.h"

#include <QFileInfo>
#include <QStringList>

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

} // namespace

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

    bool allTaken = true;
    const QStringList f = settingsText.split(QLatin1Char(','));
    if (f.size() != 4)
        return ChannelOutcome::OtherFailure;

    bool ok = false;
    const int speed = f[0].trimmed().toInt(&ok);
    if (ok && speed > 0)
        port_.setBaudRate(speed);
    else
        allTaken = false;

    const QString parity = f[1].trimmed().toUpper();
    if (parity == QLatin1String("N"))
        port_.setParity(QSerialPort::NoParity);
    else if (parity == QLatin1String("E"))
        port_.setParity(QSerialPort::EvenParity);
    else if (parity == QLatin1String("O"))
        port_.setParity(QSerialPort::OddParity);
    else if (parity == QLatin1String("M"))
        port_.setParity(QSerialPort::MarkParity);
    else if (parity == QLatin1String("S"))
        port_.setParity(QSerialPort::SpaceParity);
    else
        allTaken = false;

    const int bits = f[2].trimmed().toInt(&ok);
    if (ok && bits >= 5 && bits <= 8)
        port_.setDataBits(static_cast<QSerialPort::DataBits>(bits));
    else
        allTaken = false; // 4 data bits is on the list but no port here takes it

    const QString stop = f[3].trimmed();
    if (stop == QLatin1String("1"))
        port_.setStopBits(QSerialPort::OneStop);
    else if (stop == QLatin1String("1.5"))
        port_.setStopBits(QSerialPort::OneAndHalfStop);
    else if (stop == QLatin1String("2"))
        port_.setStopBits(QSerialPort::TwoStop);
    else
        allTaken = false;

    port_.setFlowControl(QSerialPort::NoFlowControl);
    return allTaken ? ChannelOutcome::Done : ChannelOutcome::OtherFailure;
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
