#pragma once

// config.ini in the Windows profile format: [section] lines and key=value lines.
//
// Section and key names match without regard to letter case, blanks around names and values are
// trimmed, LF, CRLF and LF-CR line ends all read, and so does a file whose lines end in CR alone; a
// leading UTF-8 byte-order mark is skipped (and kept on rewrite). One pair of double quotes around a
// value is taken off; a value written with a blank at either end, or with quotes at both ends, is
// written inside quotes so it reads back the same. New lines end as the file's lines do (CR LF where
// it has any, LF in an LF or LF-CR file, CR where lines end in CR alone), and in CR LF, as the
// Windows functions write them, in a file that has no line end yet.
//
// Every read sees the program's own writes at once, through any store of the file, and another
// program's change made before the step began (see file_reading.h). The writes of one synchronous
// step reach the file together, as one rewrite, when the step ends (the event loop is about to wait,
// nested loops and modal boxes included) or at the program's end; a write that leaves the bytes as
// they are writes nothing. A rewrite goes through a temporary file, a sync and a rename, so the
// file holds either all of a step's writes or none of them, never a torn file. Where the folder
// takes no new file but config.ini itself is writable, it is written in place instead; such a write
// can tear when the program is killed in the middle of it. An existing file that cannot be read, or
// that is not a regular file, is never written.

#include <QString>

#include <memory>
#include <string_view>

namespace velmora {

// A read returns at most this many bytes of a value.
inline constexpr int kMaxValueBytes = 254;

struct FileReading;

class ProfileStore {
public:
    explicit ProfileStore(QString path);
    ~ProfileStore();

    const QString& path() const { return path_; }
    bool exists() const;

    // The stored value (at most 254 bytes, cut at a character boundary), or the default when the
    // file, the section or the key is missing. A key with an empty value reads "".
    QString ReadIni(const QString& section, const QString& key, const QString& defaultValue) const;

    // Writes one key, creating the file, the section or the key as needed. A write that the
    // system refuses is silent; one refused by the folder's and the file's permissions is not seen
    // by the reads either.
    void WriteIni(const QString& section, const QString& key, const QString& value);

    // Writes the step's writes to the file now, instead of at the step's end (for a test that reads
    // the file itself, or a child process about to end).
    void flush();

private:
    QString path_;
    // The reading every store of the file shares, with the step's writes.
    std::shared_ptr<FileReading> reading_;
};

// The value lookup itself, on the bytes of a file, quotes taken off; exposed for the fuzzer and
// the tests. Returns false when the section or the key is not there.
bool findProfileValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view& value);

// The text cut to at most kMaxValueBytes bytes without splitting a UTF-8 character.
std::string_view cutToValueLimit(std::string_view value);

// A stored value as text, at most kMaxValueBytes of it. Values are UTF-8; one that is not valid
// UTF-8 was written in a Chinese system's code page and is read as GB18030.
QString decodeProfileValue(std::string_view stored);

} // namespace velmora
