#include "unit_dialog_fixture.h"
#include "wall/id_ctrl.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>

#include <chrono>

namespace velmora::testing {
namespace {

using namespace std::chrono_literals;

class IdCtrlTest : public UnitDialogTest {
protected:
    void SetUp() override
    {
        UnitDialogTest::SetUp();
        startWithConfig();
        program->windows.showWindow("IDctrl");
    }
    QLineEdit* entry(int n) { return dialogControl<QLineEdit>("IDctrl", QStringLiteral("Text%1").arg(n)); }
    QScrollBar* bar(int n) { return dialogControl<QScrollBar>("IDctrl", QStringLiteral("VScroll%1").arg(n)); }
    // Switches to range mode before filling the bounds. Entry 1 belongs to single-ID mode; entries
    // 2 and 3 are the two ends, which may be given in either order.
    void setRange(const char* from, const char* to)
    {
        clickIn("IDctrl", "Option2");
        entry(2)->setText(QString::fromLatin1(from));
        entry(3)->setText(QString::fromLatin1(to));
    }
    // In d5 ee 09 10 01 a8 the third byte is the ID, 9, and the fourth the command, 10 hex.
    struct IdFrame {
        int id;
        int command;
        PtyPeer::Clock::time_point at;
    };
    // The ID frames received so far, each with the time its piece arrived.
    std::vector<IdFrame> idFrames() const
    {
        // Each chunk is cut into sixes from its own start, which relies on frames not being split
        // across chunks; a shorter tail is left out. The casts keep IDs above 127 from becoming
        // negative where char is signed.
        std::vector<IdFrame> frames;
        for (const auto& chunk : wall->chunks())
            for (int i = 0; i + 6 <= chunk.bytes.size(); i += 6)
                frames.push_back({static_cast<unsigned char>(chunk.bytes[i + 2]),
                                  static_cast<unsigned char>(chunk.bytes[i + 3]), chunk.at});
        return frames;
    }
    std::vector<int> ids() const
    {
        std::vector<int> v;
        for (const auto& f : idFrames())
            v.push_back(f.id);
        return v;
    }
    // What the stored numbers of the bars mean: the bar holds the ID negated.
    static int barId(const QScrollBar* b) { return -b->value(); }
};

TEST_F(IdCtrlTest, SingleIdSendsOneFrame)
{
    EXPECT_TRUE(dialogControl<QRadioButton>("IDctrl", "Option1")->isChecked());
    entry(1)->setText("9");
    EXPECT_EQ(clickInAndRead("IDctrl", "Command1(0)", 6), hex("d5 ee 09 10 01 a8"));
    // Between keys just the fourth byte differs, and it does not rise with the key's index, so
    // every pairing is spelled out.
    const struct {
        int key;
        const char* frame;
    } keys[] = {{1, "d5 ee 09 11 01 a8"}, {2, "d5 ee 09 26 01 a8"}, {3, "d5 ee 09 13 01 a8"},
                {4, "d5 ee 09 12 01 a8"}, {5, "d5 ee 09 27 01 a8"}, {6, "d5 ee 09 14 01 a8"},
                {7, "d5 ee 09 2a 01 a8"}};
    for (const auto& k : keys) {
        wall->clear();
        clickIn("IDctrl", QStringLiteral("Command1(%1)").arg(k.key));
        // Waiting for the line to settle, not for six bytes, lets a second frame spoil the
        // comparison.
        EXPECT_EQ(wall->settle(40).toHex(' '), hex(k.frame)) << k.key;
    }
}

TEST_F(IdCtrlTest, RangeGoesUpwardFiftyMillisecondsApart)
{
    setRange("7", "3");
    wall->clear();
    const auto before = PtyPeer::Clock::now();
    clickIn("IDctrl", "Command1(0)");
    ASSERT_TRUE(finishBatches());
    const auto after = PtyPeer::Clock::now();
    wall->settle(30);
    EXPECT_EQ(ids(), (std::vector<int>{3, 4, 5, 6, 7}));
    const auto frames = idFrames();
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i].at - frames[i - 1].at, 40ms) << i;
        EXPECT_LE(frames[i].at - frames[i - 1].at, 90ms) << i;
    }
    EXPECT_GE(after - before, 245ms); // the wait after the last frame too
}

TEST_F(IdCtrlTest, RangeEnds)
{
    const struct {
        const char* from;
        const char* to;
        std::vector<int> ids;
    } cases[] = {
        {"9", "9", {9}},
        {"250", "255", {250, 251, 252, 253, 254, 255}},
        {"255", "254", {254, 255}},
    };
    for (const auto& c : cases) {
        setRange(c.from, c.to);
        wall->clear();
        clickIn("IDctrl", "Command1(5)");
        ASSERT_TRUE(finishBatches());
        wall->settle(30);
        EXPECT_EQ(ids(), c.ids) << c.from << "~" << c.to;
    }
    // Still usable afterwards.
    clickIn("IDctrl", "Option1");
    entry(1)->setText("4");
    EXPECT_EQ(clickInAndRead("IDctrl", "Command1(0)", 6), hex("d5 ee 04 10 01 a8"));
}

TEST_F(IdCtrlTest, WholeRangeTakesAboutTwelveAndThreeQuarterSeconds)
{
    setRange("1", "255");
    wall->clear();
    const auto before = PtyPeer::Clock::now();
    clickIn("IDctrl", "Command1(0)");
    ASSERT_TRUE(finishBatches());
    const auto took = PtyPeer::Clock::now() - before;
    wall->settle(30);
    std::vector<int> expected(255);
    for (int i = 0; i < 255; ++i)
        expected[i] = i + 1;
    EXPECT_EQ(ids(), expected);
    EXPECT_GE(took, 12750ms);
    EXPECT_LE(took, 14000ms);
}

TEST_F(IdCtrlTest, WindowStaysUsableDuringARange)
{
    setRange("1", "8");
    // Mid-range: the range end is edited (the range under way keeps its bounds) and a single-ID
    // key goes out between its frames.
    QTimer::singleShot(120, [this] {
        entry(3)->setText("2");
        clickIn("IDctrl", "Option1");
        entry(1)->setText("200");
        clickIn("IDctrl", "Command1(7)");
    });
    wall->clear();
    clickIn("IDctrl", "Command1(0)");
    ASSERT_TRUE(finishBatches());
    wall->settle(30);
    std::vector<int> power, picMode;
    for (const auto& f : idFrames())
        (f.command == 0x10 ? power : picMode).push_back(f.id);
    EXPECT_EQ(power, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(picMode, (std::vector<int>{200}));
    const auto all = ids();
    EXPECT_NE(all.back(), 200); // it came in between
}

// The range needs nothing of its window once it has begun: it ends after the frame for upper.
TEST_F(IdCtrlTest, ClosingTheWindowLetsItsRangeRunToItsEnd)
{
    setRange("1", "10");
    bool goneDuringTheRange = false;
    QObject::connect(window("IDctrl"), &QObject::destroyed,
                     [&] { goneDuringTheRange = !program->link.batches().idle(); });
    QTimer::singleShot(150, [this] { window("IDctrl")->close(); });
    wall->clear();
    clickIn("IDctrl", "Command1(0)");
    ASSERT_TRUE(finishBatches());
    EXPECT_TRUE(goneDuringTheRange);
    wall->settle(60);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const auto frames = idFrames();
    // The reader stamps a frame when it wakes: two stamps may stand a little closer than the frames.
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i].at - frames[i - 1].at, 46ms) << i;
        EXPECT_LE(frames[i].at - frames[i - 1].at, 90ms) << i;
    }
    EXPECT_EQ(window("IDctrl"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The next use starts afresh.
    program->windows.showWindow("IDctrl");
    EXPECT_TRUE(dialogControl<QRadioButton>("IDctrl", "Option1")->isChecked());
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(entry(n)->text(), "1");
}

// A second range asked for during a range runs after it, whole: the older command never lands
// after the newer one.
TEST_F(IdCtrlTest, ASecondRangeDuringARangeRunsAfterIt)
{
    setRange("1", "20");
    QTimer::singleShot(400, [this] { clickIn("IDctrl", "Command1(5)"); }); // the down key
    wall->clear();
    clickIn("IDctrl", "Command1(0)"); // power
    ASSERT_TRUE(finishBatches());
    wall->settle(30);
    const auto frames = idFrames();
    ASSERT_EQ(frames.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(frames[i].id, i % 20 + 1) << i;
        EXPECT_EQ(frames[i].command, i < 20 ? 0x10 : 0x27) << i;
    }
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i].at - frames[i - 1].at, 46ms) << i;
    // At its own pace: the first range's wait after its last frame is the second's delay too.
    EXPECT_LE(frames[20].at - frames[19].at, 90ms);
}

TEST_F(IdCtrlTest, ClosingTheMainWindowEndsTheRangeAtOnce)
{
    setRange("1", "40");
    PtyPeer::Clock::time_point closedAt{};
    QTimer::singleShot(150, [&] {
        closedAt = PtyPeer::Clock::now();
        program->main()->close();
    });
    wall->clear();
    clickIn("IDctrl", "Command1(0)");
    ASSERT_TRUE(finishBatches());
    EXPECT_TRUE(program->state.ProgramEnding);
    wall->settle(150);
    const auto frames = idFrames();
    EXPECT_GE(frames.size(), 2u);
    EXPECT_LT(frames.size(), 10u);
    for (const auto& f : frames)
        EXPECT_LT(f.at - closedAt, 30ms) << "ID " << f.id << " after the close";
}

TEST_F(IdCtrlTest, ClosedWallPortShowsOneMessagePerId)
{
    program->link.channel(0).close();
    setRange("3", "5");
    clickIn("IDctrl", "Command1(0)");
    ASSERT_TRUE(finishBatches());
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 3);
}

TEST_F(IdCtrlTest, EntryRules)
{
    // Keys are typed one by one here because the entry corrects its text after each change and
    // moves its scroll bar along with it.
    QLineEdit* e = entry(2);
    e->selectAll();
    QTest::keyClicks(e, "300");
    // The text reaches 300 with the last key and is cut to the upper limit; the bar then stands at
    // -255.
    EXPECT_EQ(e->text(), "255");
    EXPECT_EQ(barId(bar(2)), 255);
    e->end(false);
    // The text goes from 255 to 25, then 2, then empty, and empty becomes 1.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), "1");
    EXPECT_EQ(barId(bar(2)), 1);

    // A letter is refused and the entry stays read-only until a digit or Backspace.
    QTest::keyClicks(e, "4");
    // The cursor stands after the restored 1, so the new digit is appended to it.
    EXPECT_EQ(e->text(), "14");
    QTest::keyClicks(e, "x");
    EXPECT_TRUE(e->isReadOnly());
    EXPECT_EQ(e->text(), "14");
    // While the entry is read-only, Delete has no effect, either at the end of the text or at its
    // start.
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Delete);
    EXPECT_EQ(e->text(), "14");
    QTest::keyClick(e, Qt::Key_End);
    // The digit that lifts the read-only state is itself entered, turning 14 into 142.
    QTest::keyClicks(e, "2");
    EXPECT_FALSE(e->isReadOnly());
    EXPECT_EQ(e->text(), "142");
    QTest::keyClicks(e, "-");
    EXPECT_TRUE(e->isReadOnly());
    // Backspace both lifts the read-only state and deletes: 142 becomes 14.
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_FALSE(e->isReadOnly());
    EXPECT_EQ(e->text(), "14");
    EXPECT_EQ(barId(bar(2)), 14);

    // Text set by the program meets the same rules: leading digits count, no number gives 1, and a
    // number too long for a 32-bit int still ends at 255.
    const struct {
        const char* typed;
        const char* shown;
    } texts[] = {{"0", "1"},   {"", "1"},      {"12abc", "12"},
                 {"abc", "1"}, {"256", "255"}, {"99999999999", "255"}};
    for (const auto& t : texts) {
        entry(3)->setText(QString::fromLatin1(t.typed));
        EXPECT_EQ(entry(3)->text(), t.shown) << t.typed;
    }
}

// Text an input method commits (Chinese input, for example) goes by the rule of typed keys:
// digits only are taken and unlock the entry, anything else is refused and locks it.
TEST_F(IdCtrlTest, TextCommittedByAnInputMethodFollowsTheKeyRule)
{
    QLineEdit* e = entry(2);
    e->setFocus();
    e->end(false);
    auto commit = [e](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(e, &event);
    };
    const struct {
        const char* step; // "key:" and a key, or a committed text
        const char* text;
        bool readOnly;
    } steps[] = {
        {"25", "125", false},
        {"二", "125", true},
        {"key:Backspace", "12", false},
        {"1a", "12", true},
        {"key:4", "124", false},
        {"key:x", "124", true},
        {"１", "124", true},
        {"key:Backspace", "12", false},
        {"5", "125", false},
    };
    for (const auto& s : steps) {
        const QString step = QString::fromUtf8(s.step);
        if (step == "key:Backspace")
            QTest::keyClick(e, Qt::Key_Backspace);
        else if (step.startsWith("key:"))
            QTest::keyClicks(e, step.mid(4));
        else
            commit(step);
        EXPECT_EQ(e->text(), s.text) << s.step;
        EXPECT_EQ(e->isReadOnly(), s.readOnly) << s.step;
    }
    // A digit committed into an entry that a refused key locked unlocks it.
    entry(3)->setFocus();
    QTest::keyClicks(entry(3), "-");
    ASSERT_TRUE(entry(3)->isReadOnly());
    entry(3)->selectAll();
    QInputMethodEvent digit;
    digit.setCommitString(QStringLiteral("7"));
    QCoreApplication::sendEvent(entry(3), &digit);
    EXPECT_EQ(entry(3)->text(), "7");
    EXPECT_FALSE(entry(3)->isReadOnly());
}

TEST_F(IdCtrlTest, KeysThatTypeNoCharacterLeaveTheEntryEditable)
{
    // As the window system delivers them: Delete carries DEL as its text, Tab a tab.
    const struct {
        Qt::Key key;
        const char* text;
    } keys[] = {{Qt::Key_Delete, "\x7f"}, {Qt::Key_Tab, "\t"}, {Qt::Key_Backtab, "\t"}};
    QLineEdit* e = entry(2);
    for (const auto& k : keys) {
        e->setText("14");
        // Each key starts from an editable entry, so a key that locked it cannot affect the next
        // check.
        e->setReadOnly(false);
        e->setFocus();
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromLatin1(k.text));
        QCoreApplication::sendEvent(e, &press);
        EXPECT_FALSE(e->isReadOnly()) << k.key;
    }
    // Delete still deletes.
    e->setText("14");
    // With the cursor before the 1, Delete removes that digit and leaves 4.
    e->home(false);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QCoreApplication::sendEvent(e, &del);
    EXPECT_EQ(e->text(), "4");
}

TEST_F(IdCtrlTest, ScrollBarsRunFrom255AtTheTop)
{
    QScrollBar* b = bar(1);
    EXPECT_EQ(barId(b), 1);
    QStyleOptionSlider opt;
    // The arrow's place depends on the style, which works it out from this option, so the bar's
    // own range, value and steps have to be filled in first.
    opt.initFrom(b);
    opt.orientation = Qt::Vertical;
    opt.minimum = b->minimum();
    opt.maximum = b->maximum();
    opt.sliderPosition = opt.sliderValue = b->value();
    opt.singleStep = b->singleStep();
    opt.pageStep = b->pageStep();
    opt.subControls = QStyle::SC_All;
    const QRect top = b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, b);
    ASSERT_TRUE(top.isValid());
    // The bar steps from -1 to -2; because IDs are stored negated, up means a higher ID.
    QTest::mouseClick(b, Qt::LeftButton, {}, top.center());
    EXPECT_EQ(entry(1)->text(), "2"); // the upper arrow raises the number
    b->setValue(-255);
    EXPECT_EQ(entry(1)->text(), "255");
    b->setValue(0); // the bottom writes 0, which the entry turns back into 1
    EXPECT_EQ(entry(1)->text(), "1");
    EXPECT_EQ(barId(b), 1);
}

TEST(IdRules, LeadingNumberAndRange)
{
    EXPECT_EQ(leadingNumber("12abc"), 12);
    EXPECT_EQ(leadingNumber("  7"), 7);
    // A number counts at the very start or after blanks; digits behind a letter do not.
    EXPECT_EQ(leadingNumber("x7"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
    // A fraction is rounded, not cut off: 2.6 becomes 3.
    EXPECT_EQ(idFromEntry("2.6"), 3);
    EXPECT_EQ(idRange("7", "3").lower, 3);
    EXPECT_EQ(idRange("7", "3").upper, 7);
    // The keys run from 0 to 7, and an index on either side of that has no command.
    EXPECT_FALSE(idKeyCommand(8));
    EXPECT_FALSE(idKeyCommand(-1));
}

} // namespace
} // namespace velmora::testing
