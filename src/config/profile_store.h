#pragma once

// config.ini in the Windows profile format: [section] lines and key=value lines.
//
// Section and key names match without regard to letter case, blanks around names and values are
// trimmed, LF, CRLF and LF-CR line ends all read, a leading UTF-8 byte-order mark is skipped (and kept on
// rewrite). One pair of double quotes around a value is taken off; a value written with a blank at either
// end, or with quotes at both ends, is written inside quotes so it reads back the same.
// Every read sees the file as it is: the program's own writes, and another program's change made
// before the read began; the reads of one synchronous step may share one reading of the file
// (see file_reading.h). Every write reaches the file at once, through a temporary file and a
// rename, so a write never leaves a torn file. Where the folder takes no new
// file but config.ini itself is writable, it is written in place instead. An existing file that
// cannot be read is never written.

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
    // system refuses is silent.
    void WriteIni(const QString& section, const QString& key, const QString& value);

private:
    QString path_;
    // The reading the store's reads share while they may (copies of the store share it too).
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
