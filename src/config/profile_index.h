#pragma once

// The lines of one reading of config.ini, sorted out once: where each section begins and ends and,
// when a section is first asked for, where each of its keys stands. A lookup then costs what it
// reads, however many sections and keys the file holds. The reader and the writer both use it, so
// they always agree on what is a section line and which key a line holds. A line ends at LF, as the
// Windows profile functions read it; after the text's last LF, CR alone ends a line (a file written
// with CR line ends).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

// The length of a UTF-8 byte-order mark at the file's start (an editor's), else 0.
std::size_t profileBomLength(std::string_view file);

// Blanks around names and values: space, tab and the CR of a CRLF (or LF-CR) line end.
bool isProfileBlank(char c);
std::string_view trimmedProfileText(std::string_view s);

// A section line is one whose first character after blanks is '['; its name runs to the first
// ']' (or the line's end), trimmed. False when the line is not a section line.
bool profileSectionName(std::string_view line, std::string_view& name);

// A key line holds '='; the key is what stands before the first one, the value what follows,
// both trimmed. False when the line holds no '='.
bool profileKeyLine(std::string_view line, std::string_view& key, std::string_view& value);

// Section and key names match without regard to the case of ASCII letters.
bool sameProfileName(std::string_view a, std::string_view b);

class ProfileIndex {
public:
    // Offsets count from the start of the text (after any byte-order mark).
    struct KeyLine {
        std::size_t from = 0;                     // start of the line
        std::size_t to = 0;                       // after the line, its break included
        std::size_t valueFrom = 0, valueSize = 0; // trimmed, quotes still on
    };
    struct Section;
    // One change of the writer's: removed bytes at `at` replaced by `added`, which is a key line that
    // replaces `line` of `section`, or is added at the end of `section`, or, with no section, a
    // section line and a key line added at the end of the text.
    struct Edit {
        std::size_t at = 0, removed = 0;
        std::string_view added;
        const Section* section = nullptr;
        const KeyLine* line = nullptr;
    };
    struct Section {
        std::size_t bodyFrom = 0;    // after the section's own line
        std::size_t bodyTo = 0;      // where the next section line starts, or the text's end
        std::size_t lastLineEnd = 0; // after the last line of the section that is not blank
        // Its keys, sorted out when the section is first asked for a key, and how far edits before the
        // section moved them since it was last asked (so an edit costs the sections, not every key).
        mutable std::unique_ptr<std::unordered_map<std::string, KeyLine>> keys;
        mutable std::ptrdiff_t keyShift = 0;
    };

    // The text must outlive the index.
    explicit ProfileIndex(std::string_view text);
    ProfileIndex(const ProfileIndex&) = delete;
    ProfileIndex& operator=(const ProfileIndex&) = delete;

    std::string_view text() const { return text_; }
    // The first section of that name, or null.
    const Section* section(std::string_view name) const;
    // The first line of that key inside the section, or null.
    const KeyLine* key(const Section& section, std::string_view name) const;
    std::string_view value(const KeyLine& line) const { return text_.substr(line.valueFrom, line.valueSize); }

    // Whether the byte at pos ends a line: an LF, or a CR after the text's last LF.
    bool breakAt(std::size_t pos) const;
    // The line end of a line written at offset at: CR where CR alone ends the lines there, else the
    // text's own (CR LF when it has any, else LF), and CR LF in a text with no line end yet.
    std::string_view lineEndAt(std::size_t at) const;

    // The text became text by the edit. Moves what the edit moved so the index stays what a new one
    // over text would be; false when it cannot tell (then build a new one).
    bool edited(std::string_view text, const Edit& edit);

private:
    std::string_view text_;
    // Lines end at LF up to tailFrom_ (after the last LF), at CR after it.
    std::size_t tailFrom_ = 0;
    bool tailHasCr_ = false, crLf_ = false;
    std::unordered_map<std::string, Section> sections_;
};

} // namespace velmora
