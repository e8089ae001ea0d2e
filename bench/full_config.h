#pragma once

// A fully populated config.ini for a 15 x 15 wall: every port and connection key, the names of
// every matrix input, the remembered source options, 16 saved modes and a colour for every unit.
// The in-process benchmarks read it from a temporary folder; the process benchmark writes it next
// to the program it starts.

#include <QByteArray>

namespace velmora {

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
    ini += "[RandomSetting]\r\nOption1=0\r\n[Matrix]\r\n";
    for (const char* kind : {"AV", "VGA", "DVI", "HDMI"})
        for (const char* key : {"_Company=1", "_InputMax=15", "_ID=1", "_DelayTime=2"})
            ini += QByteArray(kind) + key + "\r\n";
    for (const char* input : {"VIDEO1", "VIDEO2", "VIDEO3", "VGA", "DVI", "HDMI"})
        for (int u = 1; u <= 225; ++u)
            ini += "Matrix_" + QByteArray(input) + "_Output" + QByteArray::number(u) + "=" +
                   QByteArray::number(u) + "\r\n";
    ini += "[MatrixName]\r\n";
    for (const char* kind : {"AV", "VGA", "DVI", "HDMI"})
        for (int i = 1; i <= 255; ++i)
            ini += QByteArray(kind) + "_InputName" + QByteArray::number(i) + "=" + kind + " matrix input " +
                   QByteArray::number(i) + "\r\n";
    ini += "[MatrixOption]\r\nSource=3\r\nSingleEnable=0\r\nMatrixEnable=1\r\n";
    for (const char* kind : {"AV", "VGA", "DVI", "HDMI"})
        ini += QByteArray(kind) + "_InputIndex=2\r\n";
    for (int m = 1; m <= 16; ++m) {
        ini += "[SourceMode" + QByteArray::number(m) + "]\r\n";
        for (int u = 1; u <= 225; ++u)
            ini += "ComPortSource" + QByteArray::number(u) + "=VGA\r\nComPortMatrixIn" +
                   QByteArray::number(u) + "=3\r\n";
    }
    return ini;
}

} // namespace velmora
