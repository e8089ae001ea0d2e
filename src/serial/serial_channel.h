#pragma once

// One serial channel over QSerialPort, with the outcomes the senders tell apart.

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

namespace velmora {

enum class ChannelOutcome {
    Done,         // opened, written or applied
    NotOpen,      // error 8018: the channel is not open
    NoSuchPort,   // error 8002: the port number names no port
    OtherFailure, // anything else the port refused
};

// COM port n: the device named by VELMORA_COM<n> when it is set, else COM<n> on Windows and
// /dev/ttyS<n-1> elsewhere.
QString portDeviceName(int portNumber);

// "9600,N,8,1": speed, the parity's first letter, data bits, stop bits.
QString channelSettingsText(const QString& speed, const QString& parity, const QString& dataBits,
                            const QString& stopBits);

// Whether a port takes every field of the settings text.
bool channelSettingsAccepted(const QString& settingsText);

class SerialChannel : public QObject {
    Q_OBJECT
public:
    explicit SerialChannel(QObject* parent = nullptr);

    // Applies a port number and a settings text to the closed port. Fields the port cannot take
    // leave the previous value and report OtherFailure; the rest are applied.
    ChannelOutcome configure(int portNumber, const QString& settingsText);
    ChannelOutcome open();
    void close();
    bool isOpen() const { return port_.isOpen(); }
    int portNumber() const { return portNumber_; }
    QString settingsText() const { return settingsText_; }

    // Writes the frame whole and hands it to the operating system before returning.
    ChannelOutcome write(const QByteArray& frame);

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    int portNumber_ = 0;
    QString settingsText_;
};

} // namespace velmora
