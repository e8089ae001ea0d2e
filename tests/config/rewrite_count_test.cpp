// How often config.ini is rewritten for what the operator does, counted from outside (inotify on
// the folder), on the fully populated 15 x 15 file and from an empty folder.

#include "../../bench/full_config.h"
#include "support/program_fixture.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <functional>

#include <sys/inotify.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

// The fixture watches the config folder from before the program starts. A test hands expect() a
// list of steps, and each step's count comes from the events that arrived while it ran.
class RewriteCountTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Non-blocking, so that rewrites() can read until the queue is empty; a blocking read
        // would hang there once no event was left.
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch_, 0);
        // A rename onto config.ini raises IN_MOVED_TO, and a new file or link raises IN_CREATE.
        // Writing into the existing file in place raises neither, so it would not be counted.
        ASSERT_GE(
            inotify_add_watch(watch_, QFile::encodeName(dir.path()).constData(), IN_MOVED_TO | IN_CREATE), 0);
    }
    void TearDown() override
    {
        ::close(watch_);
        ProgramFixture::TearDown();
    }

    // The rewrites of config.ini since the last call: a file renamed onto it or linked in as it.
    int rewrites()
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(watch_, buffer, sizeof buffer);
            // An empty queue makes the non-blocking read fail with -1, which is the normal way out
            // of the loop.
            if (n <= 0)
                return count;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                // The kernel pads the name with zero bytes, so it is read as a C string. Events
                // for other names in the folder, such as temporary files, are passed over.
                if (e->len > 0 && QByteArray(e->name) == "config.ini")
                    ++count;
                // Records vary in length: the fixed header plus len bytes of padded name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

    // The step ends as every handled event's does: the event loop passes and would wait.
    static void endStep()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QString stored(const char* section, const QString& key)
    {
        // A separate store opened on the path reads what has reached the file, not what the
        // program's own store may still hold back.
        return ProfileStore(configPath()).ReadIni(QLatin1String(section), key, QStringLiteral("<missing>"));
    }

    struct Action {
        const char* name;
        std::function<void()> run;
        int rewrites;
    };
    void expect(const std::vector<Action>& actions)
    {
        for (const Action& a : actions) {
            SCOPED_TRACE(a.name);
            // Throws away events left from before the step, such as those of writeConfig(), so
            // that only the step itself is counted.
            rewrites();
            a.run();
            endStep();
            EXPECT_EQ(rewrites(), a.rewrites);
        }
    }

    void setConnectionInput(const char* input)
    {
        auto* combo = dialogControl<QComboBox>("Matrix", "Combo5");
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findText(QLatin1String(input)));
    }
    void saveMode(int position, const QString& name)
    {
        dialogControl<QListWidget>("Mode", "List1")->setCurrentRow(position);
        dialogControl<QLineEdit>("Mode", "Text1")->setText(name);
        clickIn("Mode", "Command1");
    }

    int watch_ = -1;
};

TEST_F(RewriteCountTest, EachActionOnTheFullFileRewritesItOnceAndNoChangeNotAtAll)
{
    writeConfig(fullConfig());
    // The steps build on each other: the second One to One changes nothing only because the first
    // has just stored the same values.
    expect({
        {"start-up (the file stays as it is)", [this] { start(); }, 0},
        {"Cancel All (225 keys)",
         [this] {
             setConnectionInput("VGA");
             clickIn("Matrix", "Command1");
         },
         1},
        {"One to One (225 keys)", [this] { clickIn("Matrix", "Command2"); }, 1},
        {"One to One again (nothing changes)", [this] { clickIn("Matrix", "Command2"); }, 0},
        {"a user-mode save (450 keys, then SaveConfig)", [this] { saveMode(2, "Meeting"); }, 1},
        {"closing the program (SaveConfig of what is stored)", [this] { program->main()->close(); }, 0},
    });
    // One to One ran for VGA only, so the DVI value is the one fullConfig() wrote. Likewise
    // position 2 saves user mode 3, and SourceMode4 keeps its VGA.
    EXPECT_EQ(stored("Matrix", "Matrix_VGA_Output7"), "7");
    EXPECT_EQ(stored("Matrix", "Matrix_DVI_Output7"), "7");
    EXPECT_EQ(stored("SourceMode3", "ComPortSource225"), "");
    EXPECT_EQ(stored("SourceMode4", "ComPortSource225"), "VGA");
    EXPECT_EQ(stored("UserMode", "UserMode3"), "Meeting");
    EXPECT_EQ(stored("Setting", "Hnumber"), "15");
}

TEST_F(RewriteCountTest, FirstStartAndItsCloseRewriteOnceEach)
{
    expect({
        {"first start with no file", [this] { start(); }, 1},
        {"closing the program (SaveConfig)", [this] { program->main()->close(); }, 1},
    });
    EXPECT_EQ(stored("Language Setting", "Language"), "Chinese");
    EXPECT_EQ(stored("Setting", "ComPort0"), "3");
    EXPECT_EQ(stored("UserMode", "UserMode16"), QStringLiteral("模式16"));
}

// The last store of the file going (the program's end, however the loop ended) writes what the
// step left.
TEST_F(RewriteCountTest, TheProgramsEndWritesWhatTheLastStepLeft)
{
    start();
    endStep();
    // The writes of the start were let out by endStep() and are dropped here. No endStep() follows
    // the WriteIni below, so the one rewrite counted comes from destroying the program.
    rewrites();
    program->store.WriteIni("Setting", "Title", "Left at the end");
    program.reset();
    EXPECT_EQ(rewrites(), 1);
    EXPECT_EQ(stored("Setting", "Title"), "Left at the end");
}

} // namespace
} // namespace velmora::testing
