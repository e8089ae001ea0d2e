/*
 * Runs a whole program against pseudo-terminal peers and checks the user-mode window from three
 * sides: the bytes and their arrival times at the ports, the keys in the configuration file, and
 * the texts of the window and the wall cells. The fixture writes the configuration through the
 * program's store before a test starts the program. A test then picks a mode and clicks Save or
 * Apply. Save turns the unit labels in the shared state into a section of the file, and Apply
 * turns that section back into switching frames, one unit per time slot, and then into labels.
 * Callbacks planted with at() before apply() act in the middle of a recall, which is how the
 * derived fixture tests closing, reopening and exit.
 */
#include "matrix/drivers/catalogue.h"
#include "routing/mode.h"
#include "support/program_fixture.h"
#include "support/pty_peer.h"
#include "wall/wall_grid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace velmora::testing {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

// Bytes become spaced upper-case text such as "F5 B0 11", so a failed comparison prints two rows
// that can be read side by side.
std::string hexRow(const QByteArray& b)
{
    return b.toHex(' ').toUpper().toStdString();
}

// Takes the digits without spaces, two per byte: "F5B011FFCA01AE" gives the seven bytes of one
// frame.
QByteArray wallFrame(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The frames the driver sends for one route, as the catalogue builds them.
QByteArray route(MatrixKind kind, int brand, long in, long out, long addr)
{
    // A switch may be planned as several frames, so they are joined in sending order and compared
    // with the byte stream a peer received, which has no frame marks of its own.
    QByteArray all;
    for (const FrameBytes& f : planSwitch(kind, brand, SwitchArgs{in, out, addr}).frames())
        all += QByteArray(reinterpret_cast<const char*>(f.data()), static_cast<qsizetype>(f.size()));
    return all;
}

// Brands and addresses as config.ini holds them; every kind has its own matrix port.
constexpr int kAvBrand = 1, kAvId = 2, kVgaBrand = 1, kVgaId = 3, kDviBrand = 1, kDviId = 4, kHdmiBrand = 10,
              kHdmiId = 5;

// The user-mode window of a whole program: the wall at COM21, the AV, VGA, DVI and HDMI matrices
// at COM22 to COM25, on pseudo-terminals.
class ModeTest : public ProgramFixture {
protected:
    // The peers exist and the keys are written before a test calls start(), so the program finds
    // both its configuration and the other ends of its ports when it opens them.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        wall = std::make_unique<PtyPeer>(21);
        for (int k = 0; k < 4; ++k)
            matrix[k] = std::make_unique<PtyPeer>(22 + k);
        set("Setting", "ComPort0", "21");
        // Matrix k sits on COM22 + k and is configured under number 2 + k, which is also its
        // channel number: k = 1, the VGA matrix, gives ComPort3 = 23 and ComEnable3 = 1.
        for (int k = 0; k < 4; ++k) {
            set("Setting", "ComPort" + QString::number(2 + k), QString::number(22 + k));
            set("ComEnable", "ComEnable" + QString::number(2 + k), "1");
        }
        set("Setting", "Hnumber", "3");
        set("Setting", "Vnumber", "3");
        set("Matrix", "AV_Company", QString::number(kAvBrand));
        set("Matrix", "AV_ID", QString::number(kAvId));
        set("Matrix", "VGA_Company", QString::number(kVgaBrand));
        set("Matrix", "VGA_ID", QString::number(kVgaId));
        set("Matrix", "DVI_Company", QString::number(kDviBrand));
        set("Matrix", "DVI_ID", QString::number(kDviId));
        set("Matrix", "HDMI_Company", QString::number(kHdmiBrand));
        set("Matrix", "HDMI_ID", QString::number(kHdmiId));
    }
    // The program goes first, while the far ends of its ports are still there; the peers follow,
    // and the base fixture is taken down last.
    void TearDown() override
    {
        program.reset();
        wall.reset();
        for (auto& m : matrix)
            m.reset();
        ProgramFixture::TearDown();
    }

    // Writes through the store of the current program, so a program must exist, though it need not
    // be started.
    void set(const QString& section, const QString& key, const QString& value)
    {
        program->store.WriteIni(section, key, value);
    }
    // The fallback "<missing>" tells a key that is absent from one stored with an empty value; the
    // save tests depend on that difference.
    QString get(const QString& section, const QString& key) const
    {
        return program->store.ReadIni(section, key, QStringLiteral("<missing>"));
    }
    // One unit of a saved mode.
    void storeUnit(int mode, int unit, const char* source, const char* input)
    {
        set(sourceModeSection(mode), "ComPortSource" + QString::number(unit), source);
        set(sourceModeSection(mode), "ComPortMatrixIn" + QString::number(unit), input);
    }

    // For tests that use the default ports: the wall and the four matrix channels must be open,
    // and the Mode window must exist, though still hidden. A failed ASSERT leaves only this
    // helper, so the calling test carries on after it.
    void startAndCheck()
    {
        start();
        ASSERT_TRUE(program->link.channel(0).isOpen());
        for (int i = 2; i <= 5; ++i)
            ASSERT_TRUE(program->link.channel(i).isOpen()) << i;
        ASSERT_TRUE(messages.messages.empty());
        ASSERT_NE(window("Mode"), nullptr);
    }

    // Looked up at each call and not kept, so it finds the present window even after a test has
    // closed Mode and opened it again.
    QListWidget* list() { return dialogControl<QListWidget>("Mode", "List1"); }
    QLineEdit* nameBox() { return dialogControl<QLineEdit>("Mode", "Text1"); }
    // Takes a list row counted from 0, while modes count from 1: pick(2) selects mode 3.
    void pick(int position) { list()->setCurrentRow(position); }
    void save() { clickIn("Mode", "Command1"); }
    // Apply, then the recall to its end.
    void apply()
    {
        // The click alone does not finish the recall; its units are sent from the event loop,
        // which finishBatches() keeps running. Callbacks set with at() must therefore be planted
        // before this call.
        clickIn("Mode", "Command2");
        ASSERT_TRUE(finishBatches());
    }
    // Forgets what the ports received so far, so later checks see only the frames of the next
    // step.
    void clearPeers()
    {
        wall->clear();
        for (auto& m : matrix)
            m->clear();
    }
    // Relies on the kinds being numbered in port order: AV 0, VGA 1, DVI 2, HDMI 3.
    PtyPeer& peer(MatrixKind kind) { return *matrix[static_cast<int>(kind)]; }
    // The text shown in the wall cell, which can differ from the labels in the shared state: an
    // input recorded without a source is kept in the state but not shown.
    QString cell(int unit) { return program->main()->grid().cellText(unit); }
    // Runs f once, ms after now, on the event loop (which the recall's waits keep running).
    static void at(int ms, std::function<void()> f) { QTimer::singleShot(ms, Qt::PreciseTimer, f); }

    std::unique_ptr<PtyPeer> wall;
    // Indexed by the numeric value of MatrixKind, so element 1 is the VGA matrix at COM23.
    std::array<std::unique_ptr<PtyPeer>, 4> matrix;
};

TEST_F(ModeTest, CreationListsTheNamesInTheLanguageInEffectAndPicksModeOne)
{
    struct Case {
        const char* language;
        const char* first;
        const char* caption;
        const char* label;
        const char* apply;
        const char* save;
    };
    const Case cases[] = {
        {"Chinese", "模式1", "用户模式", "选择模式", "应用设置", "保存设置"},
        {"English", "Mode1", "User Mode", "Mode Select", "Apply", "Save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The old program must be gone before the new one is made on the same directory. The file
        // stays, so the keys from SetUp still hold and only the language and one name are set
        // anew.
        program.reset();
        program = std::make_unique<Program>(dir.path(), messages, clock);
        set("Language Setting", "Language", c.language);
        set("UserMode", "UserMode7", "Meeting");
        start();
        QListWidget* l = list();
        ASSERT_EQ(l->count(), 16);
        EXPECT_EQ(l->item(0)->text(), c.first);
        EXPECT_EQ(l->item(6)->text(), "Meeting");
        // Dropping the last character leaves the stem of the default name: "Mode1" becomes "Mode"
        // and then "Mode16". Modes without a stored name are thus numbered in the language in
        // effect.
        EXPECT_EQ(l->item(15)->text(), QString(c.first).chopped(1) + "16");
        ASSERT_EQ(l->selectedItems().size(), 1);
        EXPECT_EQ(l->row(l->selectedItems().first()), 0);
        EXPECT_EQ(nameBox()->text(), c.first);
        EXPECT_EQ(window("Mode")->windowTitle(), c.caption);
        EXPECT_EQ(dialogControl<QLabel>("Mode", "Label1")->text(), c.label);
        EXPECT_EQ(dialogControl<QPushButton>("Mode", "Command2")->text(), c.apply);
        EXPECT_EQ(dialogControl<QPushButton>("Mode", "Command1")->text(), c.save);
        EXPECT_FALSE(window("Mode")->isVisible()); // created hidden; the menu shows it
        // Row 6 is mode 7, the one with a stored name; selecting it must copy that name into the
        // box.
        pick(6);
        EXPECT_EQ(nameBox()->text(), "Meeting");
    }
}

TEST_F(ModeTest, MenuShowsTheWindowAndItsCloseButtonDestroysIt)
{
    startAndCheck();
    QWidget* created = window("Mode");
    program->main()->menuAction("MenuMode")->trigger();
    // The menu shows the window made at start and does not build a second one.
    EXPECT_EQ(window("Mode"), created);
    EXPECT_TRUE(created->isVisible());
    // Becomes null when the widget is destroyed. The program stops knowing the window as soon as
    // it is closed, but the deletion itself may need a turn of the event loop, hence the waiting
    // check further down.
    QPointer<QWidget> gone(created);
    created->close();
    EXPECT_EQ(window("Mode"), nullptr);
    QTRY_VERIFY(gone.isNull());
    program->main()->menuAction("MenuMode")->trigger();
    ASSERT_NE(window("Mode"), nullptr);
    // The window built anew starts again with mode 1 selected.
    EXPECT_EQ(nameBox()->text(), "模式1");
}

TEST_F(ModeTest, SaveStoresTheModeInTheUnitsAndTheLabelsInItsSection)
{
    startAndCheck();
    SharedState& s = program->state;
    // Labels carry the decoration shown in the cells, a leading space and a "--". Saving must
    // strip both: " VGA" is stored as "VGA" and "--2" as "2".
    s.UnitSourceLabel[1] = " VGA", s.UnitMatrixLabel[1] = "--2";
    s.UnitSourceLabel[2] = " YPbPr";
    s.UnitSourceLabel[9] = " HDMI", s.UnitMatrixLabel[9] = "--16";
    pick(2);
    nameBox()->setText("Meeting");
    save();
    // Row 2 is mode 3, hence 03 in the sixth byte. The byte before it is C9 for a save and CA in
    // the recall tests.
    EXPECT_EQ(hexRow(wall->waitFor(7)), "F5 B0 11 FF C9 03 AE");
    EXPECT_TRUE(messages.messages.empty());

    EXPECT_EQ(get("SourceMode3", "ComPortSource1"), "VGA");
    EXPECT_EQ(get("SourceMode3", "ComPortMatrixIn1"), "2");
    EXPECT_EQ(get("SourceMode3", "ComPortSource2"), "YPbPr");
    EXPECT_EQ(get("SourceMode3", "ComPortMatrixIn2"), "");
    EXPECT_EQ(get("SourceMode3", "ComPortSource5"), ""); // never given a source
    EXPECT_EQ(get("SourceMode3", "ComPortMatrixIn5"), "");
    EXPECT_EQ(get("SourceMode3", "ComPortSource9"), "HDMI");
    EXPECT_EQ(get("SourceMode3", "ComPortMatrixIn9"), "16");
    // Unit 10 lies outside the 3 x 3 wall, so no key is made for it, whereas unit 5 inside the
    // wall gets an empty one.
    EXPECT_EQ(get("SourceMode3", "ComPortSource10"), "<missing>");
    // Written unit by unit, source before input.
    const QByteArray file = readConfig();
    // Each search starts at the previous hit, so a key written out of order is not found after it
    // and fails the check. The "=" in the search text keeps the key of unit 1 from matching that
    // of unit 10 or higher.
    qsizetype last = file.indexOf("[SourceMode3]");
    ASSERT_GE(last, 0);
    for (int u = 1; u <= 9; ++u)
        for (const char* key : {"ComPortSource", "ComPortMatrixIn"}) {
            const qsizetype at = file.indexOf(key + QByteArray::number(u) + "=", last);
            EXPECT_GT(at, last) << key << u;
            last = at;
        }

    EXPECT_EQ(s.settings.UserModeName[3], "Meeting");
    EXPECT_EQ(get("UserMode", "UserMode3"), "Meeting"); // with the other settings of its set
    EXPECT_EQ(get("Setting", "Hnumber"), "3");
    EXPECT_EQ(list()->item(2)->text(), "Meeting");
    // Saving drops the selection and empties the box, so a further save needs a new pick.
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(nameBox()->text(), "");
    EXPECT_NE(window("Mode"), nullptr); // Save leaves the window open
}

TEST_F(ModeTest, SaveRefusesAnEmptyNameNoModeOrAnotherModesName)
{
    set("UserMode", "UserMode5", "Meeting");
    startAndCheck();
    const QString select = program->state.text.TxtMsgSelectMode;
    const QString unique = program->state.text.TxtMsgModeNameUnique;
    QByteArray before;
    // Takes a copy of the file just before the click, for refused() to compare with afterwards.
    auto trySave = [&] {
        before = readConfig();
        save();
    };
    // A refusal shows exactly one error message, sends nothing to the wall within 30 ms and leaves
    // the file as it was. The message is removed at the end so that the next step counts from
    // zero.
    auto refused = [&](const QString& text, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages.back().text, text);
        EXPECT_EQ(messages.messages.back().title, "错误");
        EXPECT_TRUE(wall->settle(30).isEmpty());
        EXPECT_EQ(readConfig(), before); // nothing written
        messages.messages.clear();
    };
    // The expected frame is put together from the mode number: mode 2 gives F5 B0 11 FF C9 02 AE.
    // The peer is cleared at the end because a later refusal must find it silent.
    auto saved = [&](int mode, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(hexRow(wall->waitFor(7)), hexRow(wallFrame("F5B011FFC9") + char(mode) + char(0xAE)));
        EXPECT_EQ(get("UserMode", "UserMode" + QString::number(mode)), name);
        wall->clear();
    };

    // Mode 1 is still selected from the creation of the window, so the empty name is the only
    // thing wrong here.
    nameBox()->clear();
    trySave();
    refused(select, "empty name");

    pick(1);
    nameBox()->setText("Meeting");
    trySave();
    refused(unique, "the name of mode 5");
    // The refused name must not have reached the settings in memory either.
    EXPECT_EQ(program->state.settings.UserModeName[2], "模式2");

    nameBox()->setText("meeting"); // letter case counts
    trySave();
    saved(2, "meeting");

    // A valid, unused name is typed, which leaves the missing selection as the only cause of the
    // refusal.
    nameBox()->setText("Other"); // no mode picked since the save
    trySave();
    refused(select, "nothing selected");

    pick(1);
    EXPECT_EQ(nameBox()->text(), "meeting");
    // The comparison for duplicates has to pass over the mode being saved, or a mode could not be
    // saved twice under one name.
    trySave(); // again under its own name
    saved(2, "meeting");
}

TEST_F(ModeTest, ApplyWithNoModeSelectedSendsNothing)
{
    startAndCheck();
    list()->clearSelection();
    apply();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, program->state.text.TxtMsgSelectMode);
    // 250 ms covers more than two unit slots, so a recall that had started would show. The
    // matrices need no wait of their own after it.
    EXPECT_TRUE(wall->settle(250).isEmpty());
    for (auto& m : matrix)
        EXPECT_TRUE(m->settle(0).isEmpty());
}

// Mode 3 of a 3 x 3 wall: every kind, units without a route, and the labels put back.
TEST_F(ModeTest, RecallResendsTheRecordedRoutesPacedThenRestoresTheLabels)
{
    // The output comes from a key built of the source name and the unit: VGA at unit 1 reads
    // Matrix_VGA_Output1, here 7.
    storeUnit(3, 1, "VGA", "2");
    set("Matrix", "Matrix_VGA_Output1", "7");
    storeUnit(3, 2, "", "");
    // VIDEO1 and VIDEO3 are separate sources with keys of their own, but both are switched on the
    // AV matrix.
    storeUnit(3, 3, "VIDEO1", "1");
    set("Matrix", "Matrix_VIDEO1_Output3", "3");
    // An input without a source gives no route, yet the input still comes back in the unit's label
    // as "--5".
    storeUnit(3, 4, "", "5");
    storeUnit(3, 5, "VGA", ""); // a source chosen without matrix use
    storeUnit(3, 6, "VIDEO3", "4");
    set("Matrix", "Matrix_VIDEO3_Output6", "6");
    storeUnit(3, 7, "HDMI", "2"); // no connection stored: output 0 still reaches the driver
    storeUnit(3, 8, "DVI", "3");
    set("Matrix", "Matrix_DVI_Output8", "8");
    storeUnit(3, 9, "YPbPr", "");
    startAndCheck();
    pick(2);

    // Set to true only inside the callback, so it also fails the test if the timer did not fire
    // during the recall.
    bool midwayDisabled = false;
    QString midwayCell;
    // Falls between unit 2 at 200 ms and unit 3 at 300 ms, well before the labels are restored.
    at(250, [&] {
        QWidget* w = window("Mode");
        midwayDisabled = true;
        for (const char* name : {"List1", "Text1", "Command1", "Command2"})
            midwayDisabled = midwayDisabled && !w->findChild<QWidget*>(name)->isEnabled();
        midwayCell = cell(1);
    });
    apply();
    EXPECT_TRUE(midwayDisabled);
    EXPECT_EQ(midwayCell, " 1"); // the cells change only after the last unit

    const auto start = wall->chunks();
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(hexRow(wall->received()), "F5 B0 11 FF CA 03 AE");
    struct Expected {
        MatrixKind kind;
        QByteArray frames;
        std::vector<int> units; // each frame's unit, so its time is unit x 100 ms after CA
    };
    const Expected expected[] = {
        {MatrixKind::VGA, route(MatrixKind::VGA, kVgaBrand, 2, 7, kVgaId), {1}},
        {MatrixKind::AV,
         route(MatrixKind::AV, kAvBrand, 1, 3, kAvId) + route(MatrixKind::AV, kAvBrand, 4, 6, kAvId),
         {3, 6}},
        {MatrixKind::HDMI, route(MatrixKind::HDMI, kHdmiBrand, 2, 0, kHdmiId), {7}},
        {MatrixKind::DVI, route(MatrixKind::DVI, kDviBrand, 3, 8, kDviId), {8}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::string(matrixKindName(e.kind)));
        ASSERT_FALSE(e.frames.isEmpty());
        // Waits for the full number of bytes first; the chunks read after it are then complete and
        // can be matched one to one with the units.
        EXPECT_EQ(hexRow(peer(e.kind).waitFor(static_cast<int>(e.frames.size()))), hexRow(e.frames));
        const auto chunks = peer(e.kind).chunks();
        ASSERT_EQ(chunks.size(), e.units.size());
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const long ms = duration_cast<milliseconds>(chunks[i].at - start.front().at).count();
            // Units without a route use up their slot as well: unit 3 is due at 300 ms although
            // unit 2 sent nothing, so it may arrive from 297 to 380 ms. The small lower margin
            // allows for clock jitter, the larger upper one for a busy machine.
            EXPECT_GE(ms, e.units[i] * 100 - 3) << "unit " << e.units[i];
            EXPECT_LE(ms, e.units[i] * 100 + 80) << "unit " << e.units[i];
        }
    }
    EXPECT_TRUE(messages.messages.empty());

    // The cell shows the number alone when there is no source, even with an input recorded as in
    // unit 4. A source without an input keeps the bare dashes, as in unit 5.
    const char* captions[] = {" 1 VGA--2",    " 2",         " 3 VIDEO1--1", " 4",        " 5 VGA--",
                              " 6 VIDEO3--4", " 7 HDMI--2", " 8 DVI--3",    " 9 YPbPr--"};
    for (int u = 1; u <= 9; ++u)
        EXPECT_EQ(cell(u), captions[u - 1]) << u;
    EXPECT_EQ(program->state.UnitSourceLabel[2], " ");
    EXPECT_EQ(program->state.UnitMatrixLabel[2], "--");
    EXPECT_EQ(program->state.UnitSourceLabel[4], " ");
    EXPECT_EQ(program->state.UnitMatrixLabel[4], "--5");
    EXPECT_EQ(program->state.UnitSourceLabel[6], " VIDEO3");
    EXPECT_EQ(program->state.UnitMatrixLabel[6], "--4");
    // A recall rewrites the texts only: unit 1 stays the selected cell and unit 2 stays white.
    EXPECT_EQ(program->main()->grid().cellColour(1), kSelectedCellColour); // colours stay
    EXPECT_EQ(program->main()->grid().cellColour(2), QColor(Qt::white));

    for (const char* name : {"List1", "Text1", "Command1", "Command2"})
        EXPECT_NE(dialogControl<QWidget>("Mode", name), nullptr); // enabled again, window open
}

TEST_F(ModeTest, ModeSavedOnASmallerWall)
{
    // Saved on a 2 x 2 wall; the wall is 3 x 3 now.
    for (int u = 1; u <= 4; ++u)
        storeUnit(1, u, "VGA", "1");
    storeUnit(2, 12, "DVI", "9"); // left from a larger wall
    startAndCheck();
    SharedState& s = program->state;
    // Other labels are put in first, so units 5 to 9 can end up blank only if the recall
    // overwrites them.
    for (int u = 1; u <= 9; ++u)
        s.UnitSourceLabel[u] = " HDMI", s.UnitMatrixLabel[u] = "--1";

    pick(0);
    apply();
    for (int u = 1; u <= 4; ++u)
        EXPECT_EQ(cell(u), " " + QString::number(u) + " VGA--1");
    // Mode 1 holds no keys for these units. A missing key counts as empty, giving the labels " "
    // and "--" instead of leaving the old ones.
    for (int u = 5; u <= 9; ++u) {
        EXPECT_EQ(cell(u), " " + QString::number(u));
        EXPECT_EQ(s.UnitSourceLabel[u], " ");
        EXPECT_EQ(s.UnitMatrixLabel[u], "--");
    }
    // No output keys exist in this test, so the four routes go out with output 0.
    EXPECT_EQ(peer(MatrixKind::VGA).waitFor(4 * 7).size(),
              4 * route(MatrixKind::VGA, kVgaBrand, 1, 0, kVgaId).size());

    pick(1);
    nameBox()->setText("Small");
    save();
    // The recall above left unit 9 blank, so saving mode 2 writes an empty source for it, while
    // unit 12, beyond the wall, is not written at all.
    EXPECT_EQ(get("SourceMode2", "ComPortSource9"), "");
    EXPECT_EQ(get("SourceMode2", "ComPortSource12"), "DVI"); // keys past the wall stay untouched
    EXPECT_EQ(get("SourceMode2", "ComPortMatrixIn12"), "9");
}

TEST_F(ModeTest, ClosedChannelsShowThePortMessagePerFrameAndTheRecallGoesOn)
{
    for (int u = 1; u <= 3; ++u)
        storeUnit(4, u, u == 2 ? "VIDEO2" : "VGA", "1");
    startAndCheck();
    // Units 1 and 3 need this port and unit 2 does not, so two messages are expected and the AV
    // frame still goes out.
    program->link.channel(3).close(); // the VGA matrix port
    pick(3);
    apply();
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 2);
    EXPECT_EQ(hexRow(peer(MatrixKind::AV).waitFor(7)), hexRow(route(MatrixKind::AV, kAvBrand, 1, 0, kAvId)));
    // The label comes back although the frame of unit 3 could not be sent.
    EXPECT_EQ(cell(3), " 3 VGA--1");

    messages.messages.clear();
    program->link.channel(0).close();
    pick(3);
    nameBox()->setText("Four");
    save(); // the units hear nothing, the labels are kept all the same
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 1);
    EXPECT_EQ(get("SourceMode4", "ComPortSource3"), "VGA");
    EXPECT_EQ(get("UserMode", "UserMode4"), "Four");
}

// A 3 x 3 wall whose nine units are all recorded on the VGA matrix: 0.9 s of recall.
class ModeRecallStopTest : public ModeTest {
protected:
    // The units are stored before the start, and mode 1 is left selected, so a test only has to
    // plant its callback and call apply().
    void SetUp() override
    {
        ModeTest::SetUp();
        for (int u = 1; u <= 9; ++u)
            storeUnit(1, u, "VGA", "1");
        startAndCheck();
        pick(0);
        frameSize = route(MatrixKind::VGA, kVgaBrand, 1, 0, kVgaId).size();
    }
    // Runs the recall with stop() called 250 ms in; checks that nothing went out after it.
    void recallStoppedBy(const std::function<void()>& stop)
    {
        // Stays at the zero time point unless the callback runs; the check after apply() uses that
        // to prove the stop took place during the recall.
        PtyPeer::Clock::time_point stoppedAt{};
        at(250, [&] {
            stoppedAt = PtyPeer::Clock::now();
            stop();
        });
        apply();
        ASSERT_NE(stoppedAt, PtyPeer::Clock::time_point{});
        // Longer than three unit slots, so a recall that went on after the stop would be caught.
        // With the stop at 250 ms, units 1 and 2 are normally out and seven are not.
        const QByteArray sent = peer(MatrixKind::VGA).settle(350);
        EXPECT_GE(sent.size(), frameSize) << "the units before the stop were switched";
        EXPECT_LT(sent.size(), 9 * frameSize) << "the recall did not run to its end";
        EXPECT_EQ(sent.size() % frameSize, 0) << "every frame went out whole";
        // The 30 ms margin is for a frame written just before the stop that the peer reads
        // slightly later. It is well below the 100 ms slot, so the frame of a further unit cannot
        // hide in it.
        for (const auto& chunk : peer(MatrixKind::VGA).chunks())
            EXPECT_LT(duration_cast<milliseconds>(chunk.at - stoppedAt).count(), 30)
                << "a frame after the stop";
        EXPECT_TRUE(wall->settle(0).startsWith(wallFrame("F5B011FFCA01AE")));
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(cell(1), " 1") << "an abandoned recall restores no labels";
    }
    // Every unit's route went out whole, each at least 100 ms after the one before and the first
    // 100 ms after the recall command; then the labels were restored.
    void expectWholeRecallPaced()
    {
        const QByteArray sent = peer(MatrixKind::VGA).waitFor(static_cast<int>(9 * frameSize));
        ASSERT_EQ(sent.size(), 9 * frameSize);
        const auto chunks = peer(MatrixKind::VGA).chunks();
        ASSERT_EQ(chunks.size(), 9u);
        const auto recall = wall->chunks();
        ASSERT_FALSE(recall.empty());
        // Begins at the recall command, so the first gap is the delay before unit 1. Later gaps
        // run from chunk to chunk, which keeps small delays from adding up over nine units.
        PtyPeer::Clock::time_point previous = recall.front().at;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const double gap = std::chrono::duration<double, std::milli>(chunks[i].at - previous).count();
            EXPECT_GE(gap, kModeRecallDelayMs - 3) << "unit " << i + 1;
            EXPECT_LE(gap, kModeRecallDelayMs + 60) << "unit " << i + 1;
            previous = chunks[i].at;
        }
        for (int u = 1; u <= 9; ++u)
            EXPECT_EQ(cell(u), " " + QString::number(u) + " VGA--1");
    }

    // Bytes of one route of mode 1, VGA input 1 to output 0. Dividing the received size by it
    // gives the number of units switched.
    qsizetype frameSize = 0;
};

// A routing of the source window and a recall asked for right after it: the recall's routes all
// come after the routing's, each at least its own delay after the one before.
TEST_F(ModeTest, ARecallAskedForDuringARoutingRunsAfterIt)
{
    // The recall uses input 2 and the routing input 1 on the same outputs 11 to 13, so the bytes
    // show which of the two a frame came from.
    for (int u = 1; u <= 3; ++u) {
        storeUnit(1, u, "VGA", "2");
        set("Matrix", "Matrix_VGA_Output" + QString::number(u), QString::number(10 + u));
    }
    set("Matrix", "VGA_DelayTime", "2"); // 100 ms a unit
    set("MatrixOption", "Source", "3");
    set("MatrixOption", "MatrixEnable", "1");
    startAndCheck();
    // Drags a selection from unit 1 to unit 3, then opens the source window with a right click
    // inside it.
    gridMouse(QEvent::MouseButtonPress, 1, Qt::LeftButton, Qt::LeftButton);
    gridMouse(QEvent::MouseMove, 3, Qt::NoButton, Qt::LeftButton);
    gridMouse(QEvent::MouseButtonRelease, 3, Qt::LeftButton, Qt::NoButton);
    gridMouse(QEvent::MouseButtonPress, 3, Qt::RightButton, Qt::RightButton);
    ASSERT_NE(window("MatrixSource"), nullptr);
    // Whatever selecting and opening sent is not part of the comparison.
    clearPeers();
    clickIn("MatrixSource", QStringLiteral("Command1")); // input 1 to units 1 to 3
    // The routing has only been started at this point; the recall is asked for without waiting for
    // it.
    pick(0);
    apply();
    QByteArray expected;
    // The three routes of input 1 must come first as a block, followed by the three of input 2,
    // with no mixing.
    for (long in : {1, 2})
        for (long out : {11, 12, 13})
            expected += route(MatrixKind::VGA, kVgaBrand, in, out, kVgaId);
    EXPECT_EQ(hexRow(peer(MatrixKind::VGA).waitFor(static_cast<int>(expected.size()))), hexRow(expected));
    const auto chunks = peer(MatrixKind::VGA).chunks();
    ASSERT_EQ(chunks.size(), 6u);
    for (std::size_t i = 1; i < chunks.size(); ++i)
        EXPECT_GE(duration_cast<milliseconds>(chunks[i].at - chunks[i - 1].at).count(), 95) << i;
    for (int u = 1; u <= 3; ++u)
        EXPECT_EQ(cell(u), " " + QString::number(u) + " VGA--2") << "the recall's labels, last";
    EXPECT_EQ(window("MatrixSource"), nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

// The recall needs nothing of its window: closed in the middle, it still runs to its end.
TEST_F(ModeRecallStopTest, ClosingTheWindowLetsItsRecallRunToItsEnd)
{
    QPointer<QWidget> mode(window("Mode"));
    bool goneDuringTheWait = false;
    // Closed after unit 2 and checked 30 ms later, before unit 3 is due at 300 ms, so the deletion
    // falls inside a wait of the recall.
    at(250, [&] { mode->close(); });
    at(280, [&] { goneDuringTheWait = mode.isNull(); });
    apply();
    EXPECT_TRUE(goneDuringTheWait) << "the window was deleted while its recall waited";
    EXPECT_EQ(window("Mode"), nullptr);
    expectWholeRecallPaced();
    EXPECT_TRUE(messages.messages.empty());
}

// Mode closed and opened again during a recall: the new window starts no second recall and no
// save until the first has ended, then it is usable.
TEST_F(ModeRecallStopTest, AWindowOpenedAnewDuringARecallWaitsForItsEnd)
{
    QPointer<QWidget> first(window("Mode"));
    QPointer<QWidget> second;
    // The names are collected in the callback and judged after the recall, so a failure names the
    // control that was enabled too early.
    std::vector<std::string> enabledMidway;
    at(250, [&] { first->close(); });
    // Between units 3 and 4, 100 ms after the first window was closed. Both buttons are clicked in
    // the new window while the old recall is still running.
    at(350, [&] {
        program->main()->menuAction("MenuMode")->trigger();
        second = window("Mode");
        if (!second)
            return;
        for (const char* name : {"List1", "Text1", "Command1", "Command2"})
            if (second->findChild<QWidget*>(name)->isEnabled())
                enabledMidway.push_back(name);
        QTest::mouseClick(second->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QTest::mouseClick(second->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    apply();
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(first.isNull());
    // The streamed text is evaluated only when the check fails, so front() is not called on the
    // empty list.
    EXPECT_TRUE(enabledMidway.empty()) << enabledMidway.front();
    expectWholeRecallPaced();
    EXPECT_EQ(hexRow(wall->received()), "F5 B0 11 FF CA 01 AE") << "a second recall or a save went out";
    EXPECT_TRUE(messages.messages.empty());
    // The recall is over: the window there is now works again.
    EXPECT_EQ(window("Mode"), second.data());
    // Another full recall from the second window, with the peers cleared first so that it is
    // counted on its own.
    pick(0);
    wall->clear();
    peer(MatrixKind::VGA).clear();
    apply();
    EXPECT_EQ(hexRow(wall->received()), "F5 B0 11 FF CA 01 AE");
    EXPECT_EQ(peer(MatrixKind::VGA).waitFor(static_cast<int>(9 * frameSize)).size(), 9 * frameSize);
}

TEST_F(ModeRecallStopTest, ExitEndsTheRecallAtOnce)
{
    recallStoppedBy([&] { program->main()->menuAction("MenuExit")->trigger(); });
    EXPECT_TRUE(program->state.ProgramEnding);
    // SetUp does not write ComSpeed0, so the key shows whether the settings were saved: it is
    // absent here and present after the main window is closed.
    EXPECT_EQ(get("Setting", "ComSpeed0"), "<missing>") << "Exit does not save";
}

TEST_F(ModeRecallStopTest, ClosingTheMainWindowEndsTheRecallAtOnce)
{
    recallStoppedBy([&] { program->main()->close(); });
    EXPECT_TRUE(program->state.ProgramEnding);
    EXPECT_EQ(get("Setting", "ComSpeed0"), "9600"); // the close saved the settings
}

// With no matrix port enabled the routes share the wall port with the front panel.
TEST_F(ModeTest, FrontPanelCommandDuringARecallGoesOutWholeBetweenTwoRoutes)
{
    for (int k = 0; k < 4; ++k)
        set("ComEnable", "ComEnable" + QString::number(2 + k), "0");
    for (int u = 1; u <= 4; ++u)
        storeUnit(1, u, "VGA", "1");
    // startAndCheck() would fail here, since it expects the four matrix channels to be open.
    start();
    pick(0);
    // Lands between the routes of unit 1 at 100 ms and unit 2 at 200 ms.
    at(150, [&] { click("Command3"); });
    apply();
    const QByteArray r = route(MatrixKind::VGA, kVgaBrand, 1, 0, kVgaId);
    const QByteArray power = wallFrame("F5B011111001AE");
    const QByteArray all = wall->waitFor(static_cast<int>(7 + 4 * r.size() + power.size()));
    const qsizetype at = all.indexOf(power);
    ASSERT_GE(at, 7) << hexRow(all);
    // Past the 7 bytes of the recall command, the panel frame must start after a whole number of
    // routes; following unit 1, its offset is 7 + r.size().
    EXPECT_EQ((at - 7) % r.size(), 0) << "between two frames: " << hexRow(all);
    // With the panel frame cut out, the remaining bytes must be the undisturbed recall, so nothing
    // was lost or reordered.
    QByteArray routes = all;
    routes.remove(at, power.size());
    EXPECT_EQ(hexRow(routes), hexRow(wallFrame("F5B011FFCA01AE") + r + r + r + r));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(cell(4), " 4 VGA--1");
}

// ModeMatrix on its own: which stored values give which switching command.
TEST_F(ModeTest, ModeMatrixTakesEverythingFromTheFile)
{
    startAndCheck();
    struct Case {
        const char* source;
        const char* input;
        const char* output;            // nullptr: no connection key
        const char* company = nullptr; // nullptr: the fixture's brand
        const char* id = nullptr;      // nullptr: the fixture's address
    };
    struct Sent {
        MatrixKind kind;
        long in, out, brand, addr;
    };
    // An empty second value means that no matrix may receive anything. Inputs from 1 to 255 and
    // outputs from 0 to 255 are switched; text that is no number reads as 0, which is a valid
    // output and address but not a valid input or brand.
    const std::pair<Case, std::optional<Sent>> cases[] = {
        {{"VIDEO1", "2", "7"}, Sent{MatrixKind::AV, 2, 7, kAvBrand, kAvId}},
        {{"VIDEO2", "2", "7"}, Sent{MatrixKind::AV, 2, 7, kAvBrand, kAvId}},
        {{"VIDEO3", "3", "7"}, Sent{MatrixKind::AV, 3, 7, kAvBrand, kAvId}},
        {{"VGA", "2", "7"}, Sent{MatrixKind::VGA, 2, 7, kVgaBrand, kVgaId}},
        {{"DVI", "16", "200"}, Sent{MatrixKind::DVI, 16, 200, kDviBrand, kDviId}},
        {{"HDMI", "1", "7"}, Sent{MatrixKind::HDMI, 1, 7, kHdmiBrand, kHdmiId}},
        {{"VGA", "255", "255"}, Sent{MatrixKind::VGA, 255, 255, kVgaBrand, kVgaId}},
        {{"VGA", "2", nullptr}, Sent{MatrixKind::VGA, 2, 0, kVgaBrand, kVgaId}},
        {{"VGA", "2", "0"}, Sent{MatrixKind::VGA, 2, 0, kVgaBrand, kVgaId}},
        {{"VGA", "2", "7", nullptr, "x"}, Sent{MatrixKind::VGA, 2, 7, kVgaBrand, 0}},
        {{"YPbPr", "2", "7"}, std::nullopt},
        {{"S-VIDEO", "2", "7"}, std::nullopt},
        {{"", "2", "7"}, std::nullopt},
        {{"vga", "2", "7"}, std::nullopt}, // sources compare exactly
        {{"VGA", "", "7"}, std::nullopt},  // no input recorded
        {{"VGA", "0", "7"}, std::nullopt},
        {{"VGA", "x", "7"}, std::nullopt},
        {{"VGA", "-1", "7"}, std::nullopt},
        {{"VGA", "256", "7"}, std::nullopt},
        {{"VGA", "2", "256"}, std::nullopt},
        {{"VGA", "2", "x"}, Sent{MatrixKind::VGA, 2, 0, kVgaBrand, kVgaId}}, // the key's default
        {{"VGA", "2", "-3"}, std::nullopt},
        {{"VGA", "2", "7", "x"}, std::nullopt}, // brand 0: no matrix of that kind
        {{"VGA", "2", "7", "256"}, std::nullopt},
        {{"VGA", "2", "7", nullptr, "40000"}, std::nullopt},
    };
    int unit = 0; // a unit of its own per case, so a case without a connection key has none
    for (const auto& [c, sent] : cases) {
        SCOPED_TRACE(std::string(c.source) + " / " + c.input + " / " + (c.output ? c.output : "no key") +
                     " / " + (c.company ? c.company : "-") + " / " + (c.id ? c.id : "-"));
        clearPeers();
        ++unit;
        // The source and unit make up the key, so VGA as case 4 is stored under
        // Matrix_VGA_Output4.
        if (c.output)
            set("Matrix", QStringLiteral("Matrix_%1_Output%2").arg(c.source).arg(unit), c.output);
        set("Matrix", "VGA_Company", c.company ? c.company : QString::number(kVgaBrand));
        set("Matrix", "VGA_ID", c.id ? c.id : QString::number(kVgaId));
        // Called directly, with no window and no pacing, so a case takes only as long as its
        // checks.
        ModeMatrix(program->link, program->store, c.source, c.input, unit);
        // The other matrices are checked too, so a frame sent to the wrong port fails the case.
        for (MatrixKind kind : kMatrixKinds) {
            const QByteArray expected =
                sent && sent->kind == kind
                    ? route(kind, static_cast<int>(sent->brand), sent->in, sent->out, sent->addr)
                    : QByteArray();
            // Without this check, a case meant to send something would pass in silence if the
            // planner returned no frames for it.
            if (sent && sent->kind == kind) {
                ASSERT_FALSE(expected.isEmpty());
            }
            // Waits for the exact size where a frame is due, and for 20 ms of silence where none
            // is.
            EXPECT_EQ(hexRow(expected.isEmpty() ? peer(kind).settle(20)
                                                : peer(kind).waitFor(static_cast<int>(expected.size()))),
                      hexRow(expected))
                << matrixKindName(kind);
        }
        // The matrix ports are enabled here, so no route may fall back to the wall port.
        EXPECT_TRUE(wall->settle(0).isEmpty());
    }
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace velmora::testing
