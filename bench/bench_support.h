#pragma once

// What the benchmarks share: a fully populated config.ini in a temporary folder, and a notifier
// that shows nothing.

#include "text/notifier.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace velmora {

class SilentNotifier final : public Notifier {
public:
    void showMessage(const QString&, const QString&) override {}
};

// A fully populated config.ini: 15 x 15 wall, every connection key, 16 saved modes.
inline QByteArray fullConfig()
{
    QByteArray ini = "[Setting]\r\n";
    for (int i = 0; i < 6; ++i)
        ini += "ComPort" + QByteArray::number(i) + "=" + QByteArray::number(i + 1) + "\r\nComSpeed" +
               QByteArray::number(i) + "=9600\r\nComDataBits" + QByteArray::number(i) + "=8\r\nComParity" +
               QByteArray::number(i) + "=None\r\nComStopBits" + QByteArray::number(i) + "=1\r\n";
    ini += "Hnumber=15\r\nVnumber=15\r\nTitle=Control Room\r\nPassWord=\r\n[UserMode]\r\n";
    for (int n = 1; n <= 16; ++n)
        ini += "UserMode" + QByteArray::number(n) + "=Mode" + QByteArray::number(n) + "\r\n";
    ini += "[ComEnable]\r\n";
    for (int i = 1; i <= 5; ++i)
        ini += "ComEnable" + QByteArray::number(i) + "=0\r\n";
    ini += "[Language Setting]\r\nLanguage=Chinese\r\n[PanelColor]\r\nPanelColorChecked=0\r\n";
    for (int u = 1; u <= 225; ++u)
        ini += "PanelColor" + QByteArray::number(u) + "=16777215\r\n";
    ini += "[Matrix]\r\n";
    for (const char* kind : {"AV", "VGA", "DVI", "HDMI"})
        for (const char* key : {"_Company=1", "_InputMax=15", "_ID=1", "_DelayTime=2"})
            ini += QByteArray(kind) + key + "\r\n";
    for (const char* input : {"VIDEO1", "VIDEO2", "VIDEO3", "VGA", "DVI", "HDMI"})
        for (int u = 1; u <= 225; ++u)
            ini += "Matrix_" + QByteArray(input) + "_Output" + QByteArray::number(u) + "=" +
                   QByteArray::number(u) + "\r\n";
    for (int m = 1; m <= 16; ++m) {
        ini += "[SourceMode" + QByteArray::number(m) + "]\r\n";
        for (int u = 1; u <= 225; ++u)
            ini +=
                "Source" + QByteArray::number(u) + "=VGA\r\nMatrixInput" + QByteArray::number(u) + "=3\r\n";
    }
    return ini;
}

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

} // namespace velmora
