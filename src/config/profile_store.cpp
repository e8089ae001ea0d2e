#include "profile_store.h"

#include "file_reading.h"
#include "profile_index.h"

#include <QStringDecoder>

#include <string>

namespace velmora {

namespace {

// One pair of double quotes around a value comes off; the writer puts them round any value
// that trimming or this stripping would otherwise change.
std::string_view unquoted(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

bool needsQuotes(std::string_view value)
{
    return !value.empty() &&
           (isProfileBlank(value.front()) || isProfileBlank(value.back()) || unquoted(value) != value);
}

// Line breaks in a value would start new keys of their own; keep a value on its line.
std::string oneLine(const QString& text)
{
    std::string s = text.toStdString();
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

std::string_view utf8View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned char lo = 0x80, hi = 0xBF; // the range of the first continuation byte
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF)
            n = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            lo = b == 0xE0 ? 0xA0 : 0x80;
            hi = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            lo = b == 0xF0 ? 0x90 : 0x80;
            hi = b == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (i + n >= s.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if (k == 1 ? (c < lo || c > hi) : (c & 0xC0) != 0x80)
                return false;
        }
        i += n + 1;
    }
    return true;
}

// The bytes of a GB18030 character starting at s[i]: one, two, or four when the second byte is a
// digit.
std::size_t gb18030CharLength(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x81 || b == 0xFF || i + 1 >= s.size())
        return 1;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    return second >= 0x30 && second <= 0x39 && i + 3 < s.size() ? 4 : 2;
}

} // namespace

std::string_view cutToValueLimit(std::string_view value)
{
    if (value.size() <= static_cast<std::size_t>(kMaxValueBytes))
        return value;
    std::size_t cut = kMaxValueBytes;
    // Step back over continuation bytes so no character is split.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
        --cut;
    return value.substr(0, cut);
}

QString decodeProfileValue(std::string_view stored)
{
    if (isValidUtf8(stored)) {
        const std::string_view cut = cutToValueLimit(stored);
        return QString::fromUtf8(cut.data(), static_cast<qsizetype>(cut.size()));
    }
    // Text written by the platform's own profile functions on a Chinese system is in its code
    // page; GB18030 holds all of it. Cut whole characters of that encoding.
    std::size_t cut = 0;
    while (cut < stored.size()) {
        const std::size_t next = cut + gb18030CharLength(stored, cut);
        if (next > static_cast<std::size_t>(kMaxValueBytes))
            break;
        cut = next;
    }
    QStringDecoder decoder("GB18030");
    if (!decoder.isValid())
        return QString::fromUtf8(stored.data(), static_cast<qsizetype>(cutToValueLimit(stored).size()));
    return decoder(QByteArrayView(stored.data(), static_cast<qsizetype>(cut)));
}

bool findProfileValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view& value)
{
    // An editor's byte-order mark in front of the first section is not part of its name.
    file.remove_prefix(profileBomLength(file));
    const ProfileIndex index(file);
    const ProfileIndex::Section* s = index.section(section);
    const ProfileIndex::KeyLine* k = s ? index.key(*s, key) : nullptr;
    if (!k)
        return false;
    value = unquoted(index.value(*k));
    return true;
}

ProfileStore::ProfileStore(QString path) : path_(std::move(path)), reading_(sharedReading(path_)) {}

ProfileStore::~ProfileStore() = default;

bool ProfileStore::exists() const
{
    const FileReading& reading = currentReading(*reading_);
    return reading.result != FileReading::Result::Missing || !reading.edits.empty();
}

QString ProfileStore::ReadIni(const QString& section, const QString& key, const QString& defaultValue) const
{
    FileReading& reading = currentReading(*reading_);
    if (reading.result == FileReading::Result::Unreadable)
        return defaultValue;
    const QByteArray s = section.toUtf8(), k = key.toUtf8();
    const ProfileIndex& index = reading.index();
    const ProfileIndex::Section* found = index.section(utf8View(s));
    const ProfileIndex::KeyLine* line = found ? index.key(*found, utf8View(k)) : nullptr;
    if (!line)
        return defaultValue;
    return decodeProfileValue(unquoted(index.value(*line)));
}

void ProfileStore::WriteIni(const QString& section, const QString& key, const QString& value)
{
    std::string v = oneLine(value);
    if (needsQuotes(v))
        v = '"' + v + '"';
    writeKey(*reading_, KeyEdit{oneLine(section), oneLine(key), std::move(v)});
}

void ProfileStore::flush()
{
    flushReading(*reading_);
}

} // namespace velmora
