#include "profile_index.h"

#include <cstring>

namespace velmora {

namespace {

char foldedLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The name as the maps hold it: ASCII letters folded to lower case, other bytes as they are.
std::string foldedName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        c = foldedLetter(c);
    return folded;
}

// Calls fn(line, offsetOfLine, offsetAfterLine) for each line of text[from, to).
template <typename Fn> void forEachLine(std::string_view text, std::size_t from, std::size_t to, Fn&& fn)
{
    std::size_t pos = from;
    while (pos < to) {
        const void* nl = std::memchr(text.data() + pos, '\n', to - pos);
        const std::size_t end = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text.data()) : to;
        const std::size_t next = nl ? end + 1 : end;
        fn(text.substr(pos, end - pos), pos, next);
        pos = next;
    }
}

} // namespace

std::size_t profileBomLength(std::string_view file)
{
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    return file.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
}

bool isProfileBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmedProfileText(std::string_view s)
{
    while (!s.empty() && isProfileBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isProfileBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool profileSectionName(std::string_view line, std::string_view& name)
{
    line = trimmedProfileText(line);
    if (line.empty() || line.front() != '[')
        return false;
    const std::size_t close = line.find(']');
    name = trimmedProfileText(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return true;
}

bool profileKeyLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = trimmedProfileText(line.substr(0, eq));
    value = trimmedProfileText(line.substr(eq + 1));
    return true;
}

bool sameProfileName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedLetter(a[i]) != foldedLetter(b[i]))
            return false;
    return true;
}

ProfileIndex::ProfileIndex(std::string_view text) : text_(text)
{
    // One pass over the lines. Only the first section of each name counts; the lines of a later
    // one of the same name are never read, as if they belonged to no section.
    Section* current = nullptr;
    forEachLine(text_, 0, text_.size(), [&](std::string_view line, std::size_t from, std::size_t to) {
        std::string_view name;
        if (profileSectionName(line, name)) {
            if (current)
                current->bodyTo = from;
            const auto [it, added] = sections_.try_emplace(foldedName(name));
            current = added ? &it->second : nullptr;
            if (current)
                current->bodyFrom = current->bodyTo = current->lastLineEnd = to;
            return;
        }
        if (!current)
            return;
        current->bodyTo = to;
        if (!trimmedProfileText(line).empty())
            current->lastLineEnd = to;
    });
}

const ProfileIndex::Section* ProfileIndex::section(std::string_view name) const
{
    const auto it = sections_.find(foldedName(name));
    return it == sections_.end() ? nullptr : &it->second;
}

const ProfileIndex::KeyLine* ProfileIndex::key(const Section& section, std::string_view name) const
{
    if (!section.keys) {
        section.keys = std::make_unique<std::unordered_map<std::string, KeyLine>>();
        forEachLine(text_, section.bodyFrom, section.bodyTo,
                    [&](std::string_view line, std::size_t from, std::size_t to) {
                        std::string_view k, v;
                        if (profileKeyLine(line, k, v))
                            section.keys->try_emplace(foldedName(k), KeyLine{from, to, v});
                    });
    }
    const auto it = section.keys->find(foldedName(name));
    return it == section.keys->end() ? nullptr : &it->second;
}

} // namespace velmora
