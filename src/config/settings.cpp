/*
 * Fills the in-memory settings from built-in values or from config.ini, and writes them back. Port
 * keys, wall size and title sit in one section, the user-mode names in another. Load and save
 * build key names the same way, so a key changed in one must change in the other.
 */
#include "settings.h"

#include "value_parsing.h"

namespace velmora {

namespace {

const QString kSetting = QStringLiteral("Setting");
const QString kUserMode = QStringLiteral("UserMode");
const QString kDefaultTitle = QStringLiteral("Velmora Control System");

// Appends the number as it is: ("ComPort", 0) gives ComPort0, ("UserMode", 16) gives UserMode16.
// Channels count from 0, user modes from 1.
QString indexed(const char* key, int i)
{
    return QLatin1String(key) + QString::number(i);
}

QString defaultModeName(int n)
{
    return QStringLiteral("Mode") + QString::number(n);
}

} // namespace

Settings builtInSettings()
{
    Settings s;
    for (int i = 0; i < kChannelCount; ++i) {
        s.ComPort[i] = 3;
        s.ComSpeed[i] = QStringLiteral("9600");
        s.ComDataBits[i] = QStringLiteral("8");
        s.ComParity[i] = QStringLiteral("None");
        s.ComStopBits[i] = QStringLiteral("1");
    }
    s.Hnumber = 3;
    s.Vnumber = 3;
    s.Title = kDefaultTitle;
    for (int n = 1; n <= kUserModeCount; ++n)
        s.UserModeName[n] = defaultModeName(n);
    return s;
}

void LoadConfig(const ProfileStore& store, Settings& s)
{
    for (int i = 0; i < kChannelCount; ++i) {
        // The port number is one byte; anything else reads as the default 4. A byte that names no
        // port stays, so the operator hears about it from the port message.
        const auto port =
            parseWholeNumber(store.ReadIni(kSetting, indexed("ComPort", i), QStringLiteral("4")));
        // "200" stays 200 and "0" stays 0, while "300", "-1" or text that is no number becomes 4.
        s.ComPort[i] = port && *port >= 0 && *port <= 255 ? static_cast<int>(*port) : 4;
        s.ComSpeed[i] = store.ReadIni(kSetting, indexed("ComSpeed", i), QStringLiteral("9600"));
        s.ComDataBits[i] = store.ReadIni(kSetting, indexed("ComDataBits", i), QStringLiteral("8"));
        s.ComParity[i] = store.ReadIni(kSetting, indexed("ComParity", i), QStringLiteral("None"));
        s.ComStopBits[i] = store.ReadIni(kSetting, indexed("ComStopBits", i), QStringLiteral("1"));
    }
    s.Hnumber = static_cast<int>(numberInRange(
        store.ReadIni(kSetting, QStringLiteral("Hnumber"), QStringLiteral("3")), 3, 1, kMaxWallSide));
    s.Vnumber = static_cast<int>(numberInRange(
        store.ReadIni(kSetting, QStringLiteral("Vnumber"), QStringLiteral("3")), 3, 1, kMaxWallSide));
    // The default title applies only when the key is missing; a title stored empty stays empty.
    s.Title = store.ReadIni(kSetting, QStringLiteral("Title"), kDefaultTitle);
    for (int n = 1; n <= kUserModeCount; ++n)
        s.UserModeName[n] = store.ReadIni(kUserMode, indexed("UserMode", n), defaultModeName(n));
}

// Each WriteIni() reads and rewrites the whole file, so one save is 49 rewrites: 5 keys for each
// of 6 channels, 3 for wall size and title, 16 names. A save cut short leaves the earlier keys new
// and the later ones old.
void SaveConfig(ProfileStore& store, const Settings& s)
{
    for (int i = 0; i < kChannelCount; ++i) {
        store.WriteIni(kSetting, indexed("ComPort", i), QString::number(s.ComPort[i]));
        store.WriteIni(kSetting, indexed("ComSpeed", i), s.ComSpeed[i]);
        store.WriteIni(kSetting, indexed("ComDataBits", i), s.ComDataBits[i]);
        store.WriteIni(kSetting, indexed("ComParity", i), s.ComParity[i]);
        store.WriteIni(kSetting, indexed("ComStopBits", i), s.ComStopBits[i]);
    }
    store.WriteIni(kSetting, QStringLiteral("Hnumber"), QString::number(s.Hnumber));
    store.WriteIni(kSetting, QStringLiteral("Vnumber"), QString::number(s.Vnumber));
    store.WriteIni(kSetting, QStringLiteral("Title"), s.Title);
    for (int n = 1; n <= kUserModeCount; ++n)
        store.WriteIni(kUserMode, indexed("UserMode", n), s.UserModeName[n]);
}

} // namespace velmora
