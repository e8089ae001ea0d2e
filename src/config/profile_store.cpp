#include "profile_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <string>

namespace velmora {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Letter case is ignored for ASCII letters only; other bytes must match exactly.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Calls fn(line, offsetOfLine, offsetAfterLine) for each line until it returns false.
template <typename Fn> void forEachLine(std::string_view file, Fn&& fn)
{
    std::size_t pos = 0;
    while (pos < file.size()) {
        const void* nl = std::memchr(file.data() + pos, '\n', file.size() - pos);
        std::size_t end = nl ? static_cast<const char*>(nl) - file.data() : file.size();
        std::size_t next = nl ? end + 1 : end;
        if (!fn(file.substr(pos, end - pos), pos, next))
            return;
        pos = next;
    }
}

// The name of a section line ("[name]"), or false when the line is not one.
bool sectionName(std::string_view line, std::string_view& name)
{
    line = trimmed(line);
    if (line.empty() || line.front() != '[')
        return false;
    std::size_t close = line.find(']');
    name = trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return true;
}

bool keyLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = trimmed(line.substr(0, eq));
    value = trimmed(line.substr(eq + 1));
    return true;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::size_t bomLength(std::string_view file)
{
    return file.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
}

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
    return !value.empty() && (isBlank(value.front()) || isBlank(value.back()) || unquoted(value) != value);
}

enum class ReadResult { Read, Missing, Unreadable };

ReadResult readWholeFile(const QString& path, std::string& out)
{
    out.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? ReadResult::Unreadable : ReadResult::Missing;
    const qint64 size = file.size();
    out.resize(static_cast<std::size_t>(size));
    const qint64 got = size > 0 ? file.read(out.data(), size) : 0;
    if (got < 0)
        return ReadResult::Unreadable;
    out.resize(static_cast<std::size_t>(got));
    return ReadResult::Read;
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

// The offset of the next section line at or after pos, or npos. Jumps from '[' to '[' so the
// lines of other sections are not looked at one by one.
std::size_t nextSectionLine(std::string_view file, std::size_t pos)
{
    while (pos < file.size()) {
        const void* hit = std::memchr(file.data() + pos, '[', file.size() - pos);
        if (!hit)
            return std::string_view::npos;
        const std::size_t at = static_cast<const char*>(hit) - file.data();
        std::size_t lineStart = at;
        while (lineStart > 0 && (file[lineStart - 1] == ' ' || file[lineStart - 1] == '\t'))
            --lineStart;
        if (lineStart == 0 || file[lineStart - 1] == '\n')
            return lineStart;
        pos = at + 1; // a '[' inside a value
    }
    return std::string_view::npos;
}

bool findProfileValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view& value)
{
    // Find the first section of that name; only its own lines are then read. An editor's
    // byte-order mark in front of the first section is not part of its name.
    file.remove_prefix(bomLength(file));
    std::size_t pos = 0;
    for (;;) {
        pos = nextSectionLine(file, pos);
        if (pos == std::string_view::npos)
            return false;
        const void* nl = std::memchr(file.data() + pos, '\n', file.size() - pos);
        const std::size_t end = nl ? static_cast<const char*>(nl) - file.data() : file.size();
        std::string_view name;
        sectionName(file.substr(pos, end - pos), name);
        pos = nl ? end + 1 : end;
        if (sameName(name, section))
            break;
    }
    bool found = false;
    forEachLine(file.substr(pos), [&](std::string_view line, std::size_t, std::size_t) {
        std::string_view name, k, v;
        if (sectionName(line, name))
            return false;
        if (keyLine(line, k, v) && sameName(k, key)) {
            value = unquoted(v);
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

bool ProfileStore::exists() const
{
    return QFileInfo::exists(path_);
}

QString ProfileStore::ReadIni(const QString& section, const QString& key, const QString& defaultValue) const
{
    thread_local std::string buffer;
    if (readWholeFile(path_, buffer) != ReadResult::Read)
        return defaultValue;
    const QByteArray s = section.toUtf8();
    const QByteArray k = key.toUtf8();
    std::string_view value;
    if (!findProfileValue(buffer, std::string_view(s.constData(), s.size()),
                          std::string_view(k.constData(), k.size()), value))
        return defaultValue;
    value = cutToValueLimit(value);
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

void ProfileStore::WriteIni(const QString& section, const QString& key, const QString& value)
{
    std::string file;
    // A missing file starts empty; one that exists but cannot be read is left as it is, since
    // writing it would replace everything in it by this one key.
    if (readWholeFile(path_, file) == ReadResult::Unreadable)
        return;
    // The byte-order mark stays in front; the lines are edited after it.
    const std::string bom = file.substr(0, bomLength(file));
    file.erase(0, bom.size());
    const std::string s = oneLine(section), k = oneLine(key);
    std::string v = oneLine(value);
    if (needsQuotes(v))
        v = '"' + v + '"';
    const std::string eol = file.find("\r\n") != std::string::npos ? "\r\n" : "\n";

    bool inSection = false, done = false;
    std::size_t sectionEnd = std::string::npos; // after the last non-blank line of the section
    std::size_t replaceFrom = 0, replaceTo = 0;
    forEachLine(file, [&](std::string_view line, std::size_t from, std::size_t to) {
        std::string_view name;
        if (sectionName(line, name)) {
            if (inSection)
                return false;
            inSection = sameName(name, s);
            if (inSection)
                sectionEnd = to;
            return true;
        }
        if (!inSection)
            return true;
        std::string_view lk, lv;
        if (keyLine(line, lk, lv) && sameName(lk, k)) {
            replaceFrom = from;
            replaceTo = to;
            done = true;
            return false;
        }
        if (!trimmed(line).empty())
            sectionEnd = to;
        return true;
    });

    const std::string keyText = k + "=" + v;
    auto ensureLineEnd = [&](std::size_t at) {
        // A last line without its break gets one before anything is added after it.
        if (at > 0 && at == file.size() && file.back() != '\n') {
            file += eol;
            return file.size();
        }
        return at;
    };
    if (done) {
        const bool hadBreak = replaceTo > replaceFrom && file[replaceTo - 1] == '\n';
        file.replace(replaceFrom, replaceTo - replaceFrom, keyText + (hadBreak ? eol : ""));
    } else if (sectionEnd != std::string::npos) {
        sectionEnd = ensureLineEnd(sectionEnd);
        file.insert(sectionEnd, keyText + eol);
    } else {
        ensureLineEnd(file.size());
        file += "[" + s + "]" + eol + keyText + eol;
    }

    file.insert(0, bom);

    QSaveFile out(path_);
    // Where the folder takes no new file but config.ini itself is writable, write it in place.
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly))
        return;
    if (out.write(file.data(), static_cast<qint64>(file.size())) != static_cast<qint64>(file.size())) {
        out.cancelWriting();
        return;
    }
    out.commit();
}

} // namespace velmora
