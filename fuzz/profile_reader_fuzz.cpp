// Feeds arbitrary bytes to the profile reader as a config.ini: lookups and the value cut must
// never crash, whatever the file holds.

#include "config/profile_index.h"
#include "config/profile_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The plain reading of the format, line by line, to hold the index against: the first section of
// the name, then the first key line of the name in it, up to the next section line.
bool referenceValue(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view& value)
{
    file.remove_prefix(velmora::profileBomLength(file));
    bool inSection = false, seen = false;
    while (!file.empty()) {
        // A line ends at LF; once no LF is left, CR alone ends a line.
        const std::size_t lf = file.find('\n');
        const std::size_t nl = lf != std::string_view::npos ? lf : file.find('\r');
        const std::string_view line = file.substr(0, nl);
        file.remove_prefix(nl == std::string_view::npos ? file.size() : nl + 1);
        std::string_view name, k, v;
        if (velmora::profileSectionName(line, name)) {
            if (inSection)
                return false;
            inSection = !seen && velmora::sameProfileName(name, section);
            seen = seen || inSection;
            continue;
        }
        if (inSection && velmora::profileKeyLine(line, k, v) && velmora::sameProfileName(k, key)) {
            value = v.size() >= 2 && v.front() == '"' && v.back() == '"' ? v.substr(1, v.size() - 2) : v;
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    static constexpr std::string_view kSections[] = {"Setting", "setting", "UserMode",
                                                     "",        "[",       "Language Setting"};
    static constexpr std::string_view kKeys[] = {"Hnumber", "Title", "", "=", "UserMode1", "Language"};
    for (auto section : kSections) {
        for (auto key : kKeys) {
            std::string_view value, expected;
            const bool found = velmora::findProfileValue(file, section, key, value);
            if (found != referenceValue(file, section, key, expected) || (found && value != expected))
                __builtin_trap();
            if (found) {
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
