#include "../../bench/full_config.h"
#include "config/profile_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <iterator>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

// Differs from the 0 that a finished child returns, so a system that ignores permission bits leads
// to a skipped test and not to a failure.
constexpr int kCannotDropPrivileges = 99;

// Runs fn in a forked child as an unprivileged user: root reads and writes whatever the
// permission bits say, so a refused read or write can only be seen without it. Returns the
// child's exit code.
int runUnprivileged(const std::function<int()>& fn)
{
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: once the user id is dropped, the process may no longer change its
        // groups. A caller that is not root skips all three calls.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(kCannotDropPrivileges);
        // _exit runs no destructors, so the child does not delete the temporary folder that the
        // parent still uses. A gtest failure in the child would not reach the parent either, hence
        // the plain exit code.
        _exit(fn());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which fails the callers' check for 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ProfileStoreTest : public ::testing::Test {
protected:
    // Another program's change between two steps: the program's step ends (its writes reach the
    // file), the file is written, and the next step sees it.
    void write(const QByteArray& bytes)
    {
        store.flush();
        {
            QFile f(path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QCoreApplication::processEvents();
    }
    // The file itself, with the step's writes in it.
    QByteArray contents()
    {
        store.flush();
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString path() const { return dir.filePath(QStringLiteral("config.ini")); }

    // Must stay declared before store, whose initialiser asks it for the path.
    QTemporaryDir dir;
    ProfileStore store{dir.filePath(QStringLiteral("config.ini"))};
};

TEST_F(ProfileStoreTest, MissingFileSectionOrKeyGivesTheDefault)
{
    EXPECT_EQ(store.ReadIni("Setting", "Title", "dflt"), "dflt");
    // Reading a missing file must not create it.
    EXPECT_FALSE(store.exists());
    write("[Setting]\nHnumber=4\n");
    EXPECT_EQ(store.ReadIni("Other", "Hnumber", "d"), "d");
    EXPECT_EQ(store.ReadIni("Setting", "Vnumber", "d"), "d");
}

TEST_F(ProfileStoreTest, FileWrittenByAWindowsProgramReadsRight)
{
    // Mixes what such files may contain: a comment line, CRLF breaks, other letter case in section
    // and key names, and blanks around names and values.
    write("; written elsewhere\r\n[SETTING]\r\n  hNumber  =  5  \r\nTitle = Wall A \r\n\r\n[language "
          "setting]\r\n"
          "LANGUAGE=English\r\n");
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", "3"), "5");
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), "Wall A");
    EXPECT_EQ(store.ReadIni("Language Setting", "Language", "Chinese"), "English");
}

TEST_F(ProfileStoreTest, EmptyValueIsNotTheDefault)
{
    write("[Setting]\nTitle=\n");
    // A key that is present but empty counts as stored; the default is for a missing key.
    EXPECT_EQ(store.ReadIni("Setting", "Title", "dflt"), "");
}

TEST_F(ProfileStoreTest, TwoReadsWithDifferentDefaultsGiveTheStoredValue)
{
    store.WriteIni("PanelColor", "PanelColor3", "16744576");
    EXPECT_EQ(store.ReadIni("PanelColor", "PanelColor3", "&HFFFFFF"), "16744576");
    // The default belongs to the single call, so an earlier read with another default must not
    // influence this one.
    EXPECT_EQ(store.ReadIni("PanelColor", "PanelColor3", "0"), "16744576");
}

TEST_F(ProfileStoreTest, WriteCreatesReplacesAndKeepsOtherKeys)
{
    store.WriteIni("Setting", "Hnumber", "4");
    store.WriteIni("Setting", "Vnumber", "5");
    store.WriteIni("UserMode", "UserMode1", "Meeting");
    store.WriteIni("setting", "HNUMBER", "6"); // letter case of names does not matter
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", ""), "6");
    EXPECT_EQ(store.ReadIni("Setting", "Vnumber", ""), "5");
    EXPECT_EQ(store.ReadIni("UserMode", "UserMode1", ""), "Meeting");
    // Hnumber and Vnumber each contain "number=" once. A third match would mean that HNUMBER was
    // appended as a new key.
    EXPECT_EQ(contents().toLower().count("number="), 2); // replaced in place, not added twice
}

TEST_F(ProfileStoreTest, KeyAddedToAnExistingSectionStaysInIt)
{
    write("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    store.WriteIni("A", "z", "3");
    // The new key goes behind the last key of its section, before the blank line, and takes over
    // the file's CRLF breaks.
    EXPECT_EQ(contents(), QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"));
    store.WriteIni("C", "w", "4");
    EXPECT_EQ(store.ReadIni("C", "w", ""), "4");
    EXPECT_EQ(store.ReadIni("B", "y", ""), "2");
}

TEST_F(ProfileStoreTest, LastLineWithoutBreak)
{
    // Without a break added first, the new key would be glued on as "x=1y=2" and both reads below
    // would fail.
    write("[A]\nx=1");
    store.WriteIni("A", "y", "2");
    EXPECT_EQ(store.ReadIni("A", "x", ""), "1");
    EXPECT_EQ(store.ReadIni("A", "y", ""), "2");
}

TEST_F(ProfileStoreTest, LongValueComesBackAs254BytesAtACharacterBoundary)
{
    const QString title(300, QLatin1Char('t'));
    store.WriteIni("Setting", "Title", title);
    EXPECT_TRUE(contents().contains(title.toLatin1())); // saved whole
    // These characters take one byte each, so the cut at 254 bytes leaves 254 of them.
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), title.left(254));

    // 3-byte characters: 84 of them are 252 bytes, the 85th would pass 254.
    const QString chinese = QString(100, QChar(0x6A21));
    store.WriteIni("Setting", "Title", chinese);
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), chinese.left(84));
}

TEST_F(ProfileStoreTest, ChineseTextReadsBackExactly)
{
    store.WriteIni("UserMode", "UserMode1", QStringLiteral("会议模式"));
    EXPECT_EQ(store.ReadIni("UserMode", "UserMode1", ""), QStringLiteral("会议模式"));
}

TEST_F(ProfileStoreTest, LineBreaksInAValueCannotAddKeys)
{
    // Written raw, this title would spread over three lines and the last would read as a real
    // PassWord key.
    store.WriteIni("Setting", "Title", "Wall\r\n[Setting]\nPassWord=x");
    EXPECT_EQ(store.ReadIni("Setting", "PassWord", "none"), "none");
    EXPECT_TRUE(store.ReadIni("Setting", "Title", "").startsWith("Wall"));
}

TEST_F(ProfileStoreTest, ValuesWithBlanksOrQuotesAtTheirEndsComeBackExactly)
{
    const QString values[] = {"  Camera 3 ", " ",   "\t tab", "\"quoted\"", "\"  \"", "\"",
                              "a\"b",        "\"a", "x\"",    "\"\"",       "plain",  ""};
    for (const QString& v : values) {
        store.WriteIni("Setting", "Title", v);
        EXPECT_EQ(store.ReadIni("Setting", "Title", "d"), v) << v.toStdString();
    }
    store.WriteIni("Setting", "Title", "Wall A");
    EXPECT_TRUE(contents().contains("Title=Wall A\r\n")); // ordinary values stay as they were

    // The quotes come off before the cut, so a padded long title keeps its first 254 bytes.
    const QString padded = QLatin1Char(' ') + QString(300, QLatin1Char('t'));
    store.WriteIni("Setting", "Title", padded);
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), padded.left(254));

    // One pair of quotes written by another program comes off too.
    write("[Setting]\r\nTitle = \" Wall B \" \r\n");
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), " Wall B ");
}

TEST_F(ProfileStoreTest, LeadingByteOrderMarkIsSkippedAndKept)
{
    write("\xEF\xBB\xBF[Setting]\r\nHnumber=5\r\n[UserMode]\r\nUserMode1=A\r\n");
    // If the mark were taken as part of the first line, [Setting] would go unrecognised and the
    // default 3 would come back.
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", "3"), "5");
    store.WriteIni("Setting", "Vnumber", "4");
    EXPECT_EQ(contents(),
              QByteArray("\xEF\xBB\xBF[Setting]\r\nHnumber=5\r\nVnumber=4\r\n[UserMode]\r\nUserMode1=A\r\n"));
    store.WriteIni("Setting", "Hnumber", "6");
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", "3"), "6");
    // A second [Setting] would show that a write had missed the section behind the mark and
    // appended a new one.
    EXPECT_EQ(contents().count("[Setting]"), 1);
}

// An existing file that cannot be read is left alone, not replaced by the one key written.
TEST_F(ProfileStoreTest, UnreadableFileIsNotReplacedByAWrite)
{
    const QByteArray original = "[Setting]\nHnumber=4\nPassWord=kept\n";
    write(original);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0); // the rename would succeed
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0222), 0);     // writable, not readable
    const int code = runUnprivileged([this] {
        // Tests whether the permission bits bind this process at all. If the file opens anyway,
        // the case cannot be produced here and the test is skipped.
        QFile probe(path());
        if (probe.open(QIODevice::ReadOnly))
            return kCannotDropPrivileges;
        ProfileStore(path()).WriteIni("Setting", "Title", "x");
        return 0;
    });
    if (code == kCannotDropPrivileges)
        GTEST_SKIP() << "permission bits are not honoured here";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(contents(), original);
}

// A writable config.ini in a folder where no new file can be made is written in place.
TEST_F(ProfileStoreTest, WritableFileInAReadOnlyFolderIsWritten)
{
    write("[Setting]\nHnumber=4\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const int code = runUnprivileged([this] {
        QFile probe(dir.filePath("probe"));
        if (probe.open(QIODevice::WriteOnly))
            return kCannotDropPrivileges;
        ProfileStore writer(path());
        writer.WriteIni("Setting", "Title", "x");
        writer.flush();
        return 0;
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    if (code == kCannotDropPrivileges)
        GTEST_SKIP() << "permission bits are not honoured here";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(store.ReadIni("Setting", "Title", "d"), "x");
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", "d"), "4");
}

TEST_F(ProfileStoreTest, RefusedWriteIsSilent)
{
    // The folder does not exist, so the write has nowhere to go; it must return normally and later
    // reads give the default.
    ProfileStore nowhere(dir.filePath("missing-folder/config.ini"));
    nowhere.WriteIni("Setting", "Title", "x");
    EXPECT_EQ(nowhere.ReadIni("Setting", "Title", "d"), "d");
}

// A step's writes that cannot be written when it ends are forgotten: the next read reads the file.
TEST_F(ProfileStoreTest, FailedRewriteMakesTheNextReadReadTheFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    ProfileStore inSub(dir.filePath("sub/config.ini"));
    inSub.WriteIni("Setting", "Title", "x");
    EXPECT_EQ(inSub.ReadIni("Setting", "Title", "d"), "x"); // seen within the step
    ASSERT_TRUE(QDir(dir.filePath("sub")).removeRecursively());
    inSub.flush();
    EXPECT_EQ(inSub.ReadIni("Setting", "Title", "d"), "d");
}

// A writer killed at any moment leaves either the old or the new file, never a torn one.
TEST_F(ProfileStoreTest, KillDuringWritesNeverLeavesATornFile)
{
    QByteArray original = "[Setting]\n";
    for (int i = 0; i < 2000; ++i)
        original += "Key" + QByteArray::number(i) + "=" + QByteArray(40, 'a') + "\n";
    write(original);
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ProfileStore writer(path());
            for (int i = 0;; ++i) {
                writer.WriteIni("Setting", "Key" + QString::number(i % 2000), QString(40, QLatin1Char('b')));
                writer.flush();
            }
        }
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const QByteArray now = contents();
        ASSERT_TRUE(now.startsWith("[Setting]\n"));
        ASSERT_TRUE(now.endsWith("\n"));
        EXPECT_EQ(now.count('\n'), 2001);
        EXPECT_EQ(store.ReadIni("Setting", "Key1999", "missing").size(), 40);
    }
}

// The writes of one step are seen at once by every store and reach the file together when the event
// loop next passes; a change another program made to the file meanwhile is kept.
TEST_F(ProfileStoreTest, WritesOfAStepReachTheFileTogetherAndKeepAnotherProgramsChange)
{
    write("[Setting]\r\nHnumber=4\r\n");
    const timespec past[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path()).constData(), past, 0), 0);
    QCoreApplication::processEvents();
    auto onDisk = [this] {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = onDisk();

    store.WriteIni("Setting", "Hnumber", "5");
    store.WriteIni("UserMode", "UserMode1", "A");
    EXPECT_EQ(ProfileStore(path()).ReadIni("Setting", "Hnumber", ""), "5");
    EXPECT_EQ(ProfileStore(path()).ReadIni("UserMode", "UserMode1", ""), "A");
    EXPECT_EQ(onDisk(), before);
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("Title=Theirs\r\n");
    }
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(onDisk(),
              QByteArray("[Setting]\r\nHnumber=5\r\nTitle=Theirs\r\n[UserMode]\r\nUserMode1=A\r\n"));
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), "Theirs");
}

// A FIFO named config.ini is never opened (that would wait for a writer) and never written.
TEST_F(ProfileStoreTest, ConfigThatIsNoRegularFileIsUnreadableAndNeverWritten)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0666), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10); // a read that blocks ends the child
        ProfileStore fifo(path());
        if (fifo.ReadIni("Setting", "Hnumber", "d") != "d")
            _exit(1);
        fifo.WriteIni("Setting", "Hnumber", "5");
        fifo.flush();
        _exit(fifo.ReadIni("Setting", "Hnumber", "d") == "d" ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A step's writes land in one rename: a writer killed at any moment of a user-mode save (450 keys
// in one step) leaves the mode all as it was before that step or all as it is after it.
TEST_F(ProfileStoreTest, KillDuringABulkWriteLeavesTheWholeOldOrTheWholeNewStep)
{
    write(fullConfig());
    const QString section = QStringLiteral("SourceMode3");
    struct Pass {
        const char* source;
        const char* input;
    };
    const Pass original{"VGA", "3"}, passes[] = {{"DVI", "9"}, {"HDMI", "12"}};
    std::mt19937 random(11);
    int changed = 0;
    for (int round = 0; round < 8; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ProfileStore writer(path());
            for (int pass = 0;; ++pass) {
                const Pass& p = passes[pass % 2];
                for (int u = 1; u <= 225; ++u) {
                    writer.WriteIni(section, "ComPortSource" + QString::number(u), p.source);
                    writer.WriteIni(section, "ComPortMatrixIn" + QString::number(u), p.input);
                }
                writer.flush(); // the step ends
                if (pass == 0 && ::write(ready[1], "x", 1) != 1)
                    _exit(1);
            }
        }
        ::close(ready[1]);
        char x;
        ASSERT_EQ(::read(ready[0], &x, 1), 1); // one whole step done; the kill falls in a later one
        ::close(ready[0]);
        usleep(static_cast<useconds_t>(random() % 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const QByteArray now = contents();
        const std::string_view file(now.constData(), static_cast<std::size_t>(now.size()));
        auto value = [&](const QString& key) {
            const QByteArray s = section.toUtf8(), k = key.toUtf8();
            std::string_view v;
            return findProfileValue(file, std::string_view(s.constData(), s.size()),
                                    std::string_view(k.constData(), k.size()), v)
                       ? std::string(v)
                       : std::string("<missing>");
        };
        const std::string first = value("ComPortSource1");
        const Pass& seen = first == passes[0].source   ? passes[0]
                           : first == passes[1].source ? passes[1]
                                                       : original;
        changed += &seen != &original;
        for (int u = 1; u <= 225; ++u) {
            ASSERT_EQ(value("ComPortSource" + QString::number(u)), seen.source)
                << "round " << round << ", unit " << u;
            ASSERT_EQ(value("ComPortMatrixIn" + QString::number(u)), seen.input)
                << "round " << round << ", unit " << u;
        }
        EXPECT_EQ(store.ReadIni("SourceMode16", "ComPortMatrixIn225", "missing"), "3"); // the rest is whole
    }
    EXPECT_GT(changed, 0);
}

// Another program's change between two steps is seen by the next read, whatever it keeps of the
// file's size and times; the program's own writes, through any store, are seen at once.
TEST_F(ProfileStoreTest, ChangesBetweenStepsAreSeenByTheNextRead)
{
    write("[Setting]\nHnumber=4\n");
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", ""), "4");
    write("[Setting]\nHnumber=5\n"); // same size, within the same second
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", ""), "5");

    // A file left alone for a while, then changed in place with its modification time put back.
    auto setTimes = [this](std::time_t at) {
        const timespec times[2] = {{at, 0}, {at, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path()).constData(), times, 0), 0);
    };
    const std::time_t past = std::time(nullptr) - 60;
    setTimes(past);
    QCoreApplication::processEvents();
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", ""), "5");
    QCoreApplication::processEvents();
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", ""), "5");
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(18);
        f.write("6");
    }
    setTimes(past);
    QCoreApplication::processEvents();
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", ""), "6");

    // Removed, then back.
    QFile::remove(path());
    QCoreApplication::processEvents();
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", "gone"), "gone");
    write("[Setting]\nHnumber=7\n");
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", ""), "7");

    // Written through another store of the program, within the same step.
    ProfileStore(path()).WriteIni("Setting", "Hnumber", "8");
    EXPECT_EQ(store.ReadIni("Setting", "Hnumber", ""), "8");
    store.WriteIni("Setting", "Hnumber", "9");
    EXPECT_EQ(ProfileStore(path()).ReadIni("Setting", "Hnumber", ""), "9");
}

// One rule says what a section line is, for the reader and the writer: a line whose first
// character after blanks (CR among them) is '['.
TEST_F(ProfileStoreTest, SectionLinesAfterACarriageReturnAreFoundByBoth)
{
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"LF-CR line ends", "[A]\n\rx=1\n\r[Setting]\n\rTitle=Wall\n\r[B]\n\ry=2\n\r"},
        {"one CR before the section", "[A]\nx=1\n\r[Setting]\nTitle=Wall\n[B]\ny=2\n"},
    };
    for (const auto& c : cases) {
        write(c.file);
        EXPECT_EQ(store.ReadIni("Setting", "Title", "d"), "Wall") << c.name;
        EXPECT_EQ(store.ReadIni("B", "y", "d"), "2") << c.name;
        store.WriteIni("Setting", "Hnumber", "4");
        store.WriteIni("Setting", "Title", "New");
        EXPECT_EQ(store.ReadIni("Setting", "Hnumber", "d"), "4") << c.name;
        EXPECT_EQ(store.ReadIni("Setting", "Title", "d"), "New") << c.name;
        EXPECT_EQ(contents().count("[Setting]"), 1) << c.name;
        EXPECT_EQ(store.ReadIni("A", "x", "d"), "1") << c.name;
    }
}

// Text that a Chinese system's profile functions wrote in its code page reads as that text, and
// a write of another key keeps its bytes.
TEST_F(ProfileStoreTest, TextInTheChineseCodePageReadsAsItsCharacters)
{
    const QByteArray gbk = "\xCA\xD3\xC6\xB5\xC7\xBD"; // 视频墙
    write("[Setting]\r\nTitle=" + gbk + "\r\n[UserMode]\r\nUserMode1=\xBB\xE1\xD2\xE9\r\n");
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), QStringLiteral("视频墙"));
    EXPECT_EQ(store.ReadIni("UserMode", "UserMode1", ""), QStringLiteral("会议"));
    store.WriteIni("Setting", "Hnumber", "4");
    EXPECT_TRUE(contents().contains("Title=" + gbk + "\r\n"));
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), QStringLiteral("视频墙"));

    // A four-byte character (U+20000), and a long value cut at a whole character.
    write("[Setting]\nTitle=\x95\x32\x82\x36\xCA\xD3\n");
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), QString::fromUcs4(U"\U00020000") + QStringLiteral("视"));
    QByteArray longGbk = "a";
    for (int i = 0; i < 200; ++i)
        longGbk += "\xCA\xD3";
    write("[Setting]\nTitle=" + longGbk + "\n");
    EXPECT_EQ(store.ReadIni("Setting", "Title", ""), QLatin1Char('a') + QString(126, QChar(0x89C6)));

    // What the program writes stays UTF-8.
    store.WriteIni("Setting", "Title", QStringLiteral("视频墙"));
    EXPECT_TRUE(contents().contains(QStringLiteral("Title=视频墙\n").toUtf8()));
}

// Writes move the shared reading's sorted-out lines along instead of sorting the file out again;
// after any run of writes every read must give what a fresh look at the file gives, in files of
// every kind of line end.
TEST_F(ProfileStoreTest, ReadsAfterWritesAgreeWithAFreshLookAtTheFile)
{
    const QString sections[] = {"A", "a", " A", "B", "[", "A]", "", "Setting", "x=y"};
    const QString keys[] = {"x", "X", " x", "y", "=", "[z", "", "k=v", "Hnumber"};
    const QString values[] = {"1", " padded ", "\"q\"", "", QString(300, 'v'), "a=b", "[c]"};
    const QByteArray starts[] = {"",
                                 "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
                                 "[A]\nx=1",
                                 "\xEF\xBB\xBF[a]\nX=1\n[A]\nx=2\n\n\n",
                                 "[A]\n\rx=1\n\r[B]\n\r",
                                 "x=0\n[B]\n[A]\ny=1\n[B]\nz=2\n",
                                 "[A]\rx=1\r\r[B]\ry=2\r",
                                 "x=0\r\n[B]\rz=2\r[A]\ry=1"};
    std::mt19937 random(7);
    auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };
    for (const QByteArray& start : starts) {
        write(start);
        for (int i = 0; i < 150; ++i) {
            // Now and then several writes of one step before the reads.
            const int writes = i % 3 == 2 ? 1 + static_cast<int>(random() % 10) : 1;
            for (int w = 0; w < writes; ++w)
                store.WriteIni(pick(sections), pick(keys), pick(values));
            const QByteArray file = contents();
            for (const QString& section : sections) {
                for (const QString& key : keys) {
                    const QByteArray s8 = section.toUtf8(), k8 = key.toUtf8();
                    std::string_view found;
                    const QString fresh = findProfileValue(std::string_view(file.constData(), file.size()),
                                                           std::string_view(s8.constData(), s8.size()),
                                                           std::string_view(k8.constData(), k8.size()), found)
                                              ? decodeProfileValue(found)
                                              : QStringLiteral("<none>");
                    ASSERT_EQ(store.ReadIni(section, key, "<none>"), fresh)
                        << "[" << section.toStdString() << "] " << key.toStdString() << " after write " << i
                        << " from " << start.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace velmora
