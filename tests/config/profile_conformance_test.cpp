// Reads and writes as the Windows profile functions do them (GetPrivateProfileStringA,
// WritePrivateProfileStringA), in the cases their public conformance tests record: quotes, letter
// case, lines without '=', empty values, where new keys and sections go, bytes before the first
// section, CR LF files and files whose lines end in CR alone.

#include "config/profile_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The file of those tests, with both of its line ends.
const QByteArray kCrLfFile =
    "[section1]\r\nname1=val1\r\nname2=\"val2\"\r\nname3\r\nname4=a\r\n[section2]\r\n";
const QByteArray kCrFile = "[section1]\rname1=val1\rname2=\"val2\"\rname3\rname4=a\r[section2]\r";

// A config.ini in a temporary folder of its own, removed with the object. The file does not exist
// until write is called, so a case can begin without one.
class ProfileFile {
public:
    QString path() const { return dir_.filePath(QStringLiteral("config.ini")); }
    void write(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A failed ASSERT leaves only this function: the test is marked as failed, but its caller
        // goes on. The file is closed on return, so the bytes are on disk before a store reads
        // them.
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray contents() const
    {
        QFile f(path());
        // The marker tells a missing file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // A file replaced by renaming a new one over it gets another inode number, which shows a
    // rewrite even when the bytes are equal. No file gives nullopt.
    std::optional<ino_t> inode() const
    {
        struct stat st;
        if (::stat(QFile::encodeName(path()).constData(), &st) != 0)
            return std::nullopt;
        return st.st_ino;
    }

private:
    QTemporaryDir dir_;
};

struct ReadCase {
    std::string name;
    QByteArray file;
    const char* section;
    const char* key;
    const char* expected; // "default" when the reader's default comes back
};

// GoogleTest finds this by the type's namespace and prints the case's name in failures instead of
// the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReads, GiveWhatTheWindowsFunctionsGive)
{
    const ReadCase& c = GetParam();
    ProfileFile file;
    file.write(c.file);
    // The word "default" is a value in neither file, so getting it back proves that the key was
    // not found.
    EXPECT_EQ(ProfileStore(file.path()).ReadIni(c.section, c.key, "default"), QString::fromUtf8(c.expected));
}

std::vector<ReadCase> readCases()
{
    std::vector<ReadCase> cases;
    // Each row is tried on both files, so the eight rows give sixteen cases. The results must not
    // depend on the line ends.
    for (const auto& [ends, file] : {std::pair{"crlf", kCrLfFile}, std::pair{"cr", kCrFile}}) {
        const ReadCase rows[] = {
            {"value", file, "section1", "name1", "val1"},
            {"quotes_come_off", file, "section1", "name2", "val2"},
            {"key_case_does_not_matter", file, "section1", "NaMe1", "val1"},
            {"section_case_does_not_matter", file, "SECTION1", "name4", "a"},
            {"line_without_equals_is_no_key", file, "section1", "name3", "default"},
            {"missing_key", file, "section1", "notakey", "default"},
            {"missing_section", file, "notasection", "name1", "default"},
            {"section_without_keys", file, "section2", "DoesntExist", "default"},
        };
        // Copied, because the rows are const and the name changes: "value" becomes "crlf_value"
        // and "cr_value". Test names within a suite must be unique.
        for (ReadCase row : rows) {
            row.name = std::string(ends) + "_" + row.name;
            cases.push_back(row);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileReads, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return info.param.name; });

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

struct WriteCase {
    const char* name;
    // An empty QByteArray would be different from none: it creates a file of zero bytes.
    std::optional<QByteArray> start; // none: no file yet
    std::vector<Write> writes;
    QByteArray expected;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrites, LeaveTheFileTheWindowsFunctionsLeave)
{
    const WriteCase& c = GetParam();
    ProfileFile file;
    if (c.start)
        file.write(*c.start);
    // Taken after the starting bytes are written and before the store exists, so only the store's
    // work can change it.
    const auto before = file.inode();
    {
        ProfileStore store(file.path());
        for (const Write& w : c.writes)
            store.WriteIni(w.section, w.key, w.value);
    } // the last store of the file writes what its step left
    // The comparison is byte for byte, so line ends, blank lines, letter case and the order of
    // keys all count.
    EXPECT_EQ(file.contents(), c.expected);
    // Holds only for a case that expects its starting bytes back, such as writing val1 over val1.
    if (c.start && *c.start == c.expected) {
        EXPECT_EQ(file.inode(), before) << "a write that changes nothing rewrote the file";
    }
}

// The explicit lengths keep the null bytes in the data, where a plain literal would end at the
// first. The 31 starting bytes have no line break, so one is added before the new section: 31 + 2
// + 12 + 14 = 59. In the case after it, "a" finds [A] and z goes above the blank line, not below
// it. The CR and LF cases show that added lines take the line end the file already uses.
const WriteCase kWriteCases[] = {
    {"empty_value_in_a_new_file", std::nullopt, {{"App", "key", ""}}, "[App]\r\nkey=\r\n"},
    {"new_keys_end_their_section_new_sections_end_the_file",
     std::nullopt,
     {{"App1", "key1", "string1"},
      {"App1", "key2", "string2"},
      {"App1", "key3", "string3"},
      {"App2", "key4", "string4"},
      {"App3", "key5", "string5"}},
     "[App1]\r\nkey1=string1\r\nkey2=string2\r\nkey3=string3\r\n[App2]\r\nkey4=string4\r\n[App3]\r\nkey5="
     "string5\r\n"},
    {"bytes_before_the_first_section",
     QByteArray("Data \0 before \0 first \0 section", 31),
     {{"section1", "key1", "string1"}},
     QByteArray("Data \0 before \0 first \0 section\r\n[section1]\r\nkey1=string1\r\n", 59)},
    {"key_added_after_the_last_line_of_its_section",
     "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
     {{"a", "z", "3"}},
     "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
    {"value_replaced_in_its_line",
     kCrLfFile,
     {{"Section1", "name4", "b"}},
     QByteArray(kCrLfFile).replace("name4=a", "name4=b")},
    {"same_value_again_changes_nothing", kCrLfFile, {{"section1", "name1", "val1"}}, kCrLfFile},
    {"cr_file_keeps_cr",
     kCrFile,
     {{"section1", "name4", "b"}, {"section1", "name5", "c"}, {"section3", "k", "v"}},
     "[section1]\rname1=val1\rname2=\"val2\"\rname3\rname4=b\rname5=c\r[section2]\r[section3]\rk=v\r"},
    {"lf_file_keeps_lf", "[A]\nx=1\n", {{"A", "y", "2"}, {"B", "z", "3"}}, "[A]\nx=1\ny=2\n[B]\nz=3\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, ProfileWrites, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
