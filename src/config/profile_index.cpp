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

// Calls fn(line, offsetOfLine, offsetAfterLine) for each line of text[from, to). A line ends at LF; after
// the text's last LF (from tailFrom on), where no LF follows, CR alone ends a line.
template <typename Fn>
void forEachLine(std::string_view text, std::size_t tailFrom, std::size_t from, std::size_t to, Fn&& fn)
{
    std::size_t pos = from;
    while (pos < to) {
        const char lineBreak = pos < tailFrom ? '\n' : '\r';
        const void* nl = std::memchr(text.data() + pos, lineBreak, to - pos);
        const std::size_t end =
            nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text.data()) : to;
        const std::size_t next = nl ? end + 1 : end;
        fn(text.substr(pos, end - pos), pos, next);
        pos = next;
    }
}

std::size_t afterLastLf(std::string_view text)
{
    const std::size_t lf = text.rfind('\n');
    return lf == std::string_view::npos ? 0 : lf + 1;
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
    name = trimmedProfileText(
        line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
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
    tailFrom_ = afterLastLf(text_);
    tailHasCr_ = text_.find('\r', tailFrom_) != std::string_view::npos;
    crLf_ = text_.find("\r\n") != std::string_view::npos;
    // One pass over the lines. Only the first section of each name counts; the lines of a later
    // one of the same name are never read, as if they belonged to no section.
    Section* current = nullptr;
    forEachLine(text_, tailFrom_, 0, text_.size(),
                [&](std::string_view line, std::size_t from, std::size_t to) {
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
    if (section.keys && section.keyShift != 0) {
        const auto shifted = [&](std::size_t o) {
            return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(o) + section.keyShift);
        };
        for (auto& [keyName, keyLine] : *section.keys)
            keyLine = KeyLine{shifted(keyLine.from), shifted(keyLine.to), shifted(keyLine.valueFrom),
                              keyLine.valueSize};
        section.keyShift = 0;
    }
    if (!section.keys) {
        section.keyShift = 0;
        section.keys = std::make_unique<std::unordered_map<std::string, KeyLine>>();
        forEachLine(
            text_, tailFrom_, section.bodyFrom, section.bodyTo,
            [&](std::string_view line, std::size_t from, std::size_t to) {
                std::string_view k, v;
                if (profileKeyLine(line, k, v))
                    section.keys->try_emplace(
                        foldedName(k),
                        KeyLine{from, to, static_cast<std::size_t>(v.data() - text_.data()), v.size()});
            });
    }
    const auto it = section.keys->find(foldedName(name));
    return it == section.keys->end() ? nullptr : &it->second;
}

bool ProfileIndex::breakAt(std::size_t pos) const
{
    return pos < text_.size() && (text_[pos] == '\n' || (text_[pos] == '\r' && pos >= tailFrom_));
}

std::string_view ProfileIndex::lineEndAt(std::size_t at) const
{
    if (at >= tailFrom_ && tailHasCr_)
        return "\r";
    if (tailFrom_ == 0)
        return "\r\n"; // no line end yet: the one the Windows functions write
    return crLf_ ? "\r\n" : "\n";
}

bool ProfileIndex::edited(std::string_view text, const Edit& edit)
{
    // Only the new text is looked at: the old one may already be gone. Its bytes before the edit are
    // the old ones.
    const std::size_t at = edit.at, size = edit.added.size(), oldSize = text_.size();
    if (at + edit.removed > oldSize || text.size() != oldSize - edit.removed + size || size == 0)
        return false;
    // Whole lines only: what stands before the edit ends a line, and what is added ends with the break
    // of the stretch it lands in, so every other line splits as before.
    const char lineBreak = edit.added.back();
    if (lineBreak == '\n') {
        if (at + edit.removed > tailFrom_)
            return false;
    } else if (lineBreak != '\r' || at < tailFrom_ || edit.added.find('\n') != std::string_view::npos) {
        return false;
    }
    if (at > 0 && text[at - 1] != '\n' && !(text[at - 1] == '\r' && at - 1 >= tailFrom_))
        return false;
    std::string_view lines = text.substr(at, size), header, name, k, v;
    const bool newSection = !edit.section;
    if (newSection) {
        if (at != oldSize || edit.removed > 0)
            return false;
        const std::size_t nl = lines.find(lineBreak);
        if (!profileSectionName(lines.substr(0, nl), name))
            return false;
        header = lines.substr(0, nl + 1);
        lines.remove_prefix(nl + 1);
    }
    // One key line is left; a line that reads as a section line would start a section of its own.
    std::string_view ignored;
    if (lines.find(lineBreak) != lines.size() - 1)
        return false;
    lines.remove_suffix(1);
    if (profileSectionName(lines, ignored) || !profileKeyLine(lines, k, v))
        return false;
    const std::size_t keyFrom = at + header.size();
    const KeyLine line{keyFrom, at + size, static_cast<std::size_t>(v.data() - text.data()), v.size()};

    // The section is one of this index's own, as the writer found it.
    auto* in = const_cast<Section*>(edit.section);
    if (in && ((edit.removed == 0 ? at != in->lastLineEnd : !edit.line) || in->keyShift != 0))
        return false;
    // Everything after the removed bytes moves by the difference; what stands exactly at an insertion
    // point stays before it, except the end of the section the line is added to.
    const std::size_t after = at + edit.removed;
    const auto moved = [&](std::size_t& o) {
        if (edit.removed > 0 ? o >= after : o > at)
            o = o - edit.removed + size;
    };
    for (auto& [sectionName, section] : sections_) {
        if (&section == in && edit.removed == 0) {
            section.bodyTo += size;
            section.lastLineEnd = at + size;
        } else {
            moved(section.bodyFrom);
            moved(section.bodyTo);
            moved(section.lastLineEnd);
        }
        if (!section.keys)
            continue;
        if (&section != in) {
            // Its keys stand wholly before the edit or wholly after it; those after move when the
            // section is next asked for a key.
            if (section.bodyFrom > at)
                section.keyShift +=
                    static_cast<std::ptrdiff_t>(size) - static_cast<std::ptrdiff_t>(edit.removed);
            continue;
        }
        for (auto& [keyName, keyLine] : *section.keys) {
            if (&keyLine == edit.line)
                continue;
            moved(keyLine.from);
            moved(keyLine.to);
            moved(keyLine.valueFrom);
        }
    }
    text_ = text;
    if (lineBreak == '\n')
        tailFrom_ = tailFrom_ - edit.removed + size;
    else
        tailHasCr_ = true;
    crLf_ = crLf_ || edit.added.find("\r\n") != std::string_view::npos;
    if (newSection) {
        // A second section of a name already there is never read.
        const auto [it, isNew] = sections_.try_emplace(foldedName(name));
        if (isNew) {
            it->second.bodyFrom = keyFrom;
            it->second.bodyTo = it->second.lastLineEnd = line.to;
        }
    } else if (edit.line) {
        *const_cast<KeyLine*>(edit.line) = line;
    } else if (in->keys) {
        in->keys->try_emplace(foldedName(k), line);
    }
    return true;
}

} // namespace velmora
