// Feeds arbitrary bytes to the profile reader as a config.ini: lookups and the value cut must
// never crash, whatever the file holds.

#include "config/profile_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    static constexpr std::string_view kSections[] = {"Setting", "setting", "UserMode",
                                                     "",        "[",       "Language Setting"};
    static constexpr std::string_view kKeys[] = {"Hnumber", "Title", "", "=", "UserMode1", "Language"};
    for (auto section : kSections) {
        for (auto key : kKeys) {
            std::string_view value;
            if (velmora::findProfileValue(file, section, key, value)) {
                const std::string_view cut = velmora::cutToValueLimit(value);
                if (cut.size() > static_cast<std::size_t>(velmora::kMaxValueBytes) ||
                    cut.data() != value.data())
                    __builtin_trap();
            }
        }
    }
    // The whole path through a real file, with the UTF-8 decoding of what comes back.
    static QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    velmora::ProfileStore store(path);
    (void)store.ReadIni("Setting", "Title", "d");
    if (size < 4096)
        store.WriteIni("Setting", "Title",
                       QString::fromUtf8(reinterpret_cast<const char*>(data),
                                         static_cast<qsizetype>(std::min<std::size_t>(size, 300))));
    return 0;
}
