/*
 * Drives the matrix source window and its picture-in-picture twin inside a running program, and
 * checks the bytes and timing that reach a pseudo-terminal standing in for the wall port. A
 * typical test writes a configuration, starts the program, drags a selection on the grid, presses
 * a button in the window, lets finishBatches run the batch out, then compares the received bytes,
 * the stored options and the cell labels. Expected matrix frames come from planSwitch itself, so
 * these tests pin order, pacing and routing values rather than the content of a driver's frames.
 * Several tests act from a timer or from inside a message box, to reach the program while a batch
 * is still under way.
 */
#include "config/profile_store.h"
#include "matrix/drivers/catalogue.h"
#include "routing/matrix.h"
#include "routing/matrix_route.h"
#include "routing/source_window.h"
#include "support/program_fixture.h"
#include "support/pty_peer.h"
#include "wall/wall_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace velmora::testing {
namespace {

TEST(ConvertDelayCodeToMs, Table)
{
    // The steps are not linear: code 2 gives 100 ms, code 3 gives 200 and code 11 gives 1000. Past
    // 16 the result is 0, tried at the first such code, 17, and at 255, the largest value the
    // 8-bit parameter can hold.
    const std::pair<int, int> cases[] = {{0, 0},     {1, 50},    {2, 100},   {3, 200},
                                         {11, 1000}, {12, 1500}, {13, 2000}, {14, 3000},
                                         {15, 4000}, {16, 5000}, {17, 0},    {255, 0}};
    for (const auto& [code, ms] : cases)
        EXPECT_EQ(ConvertDelayCodeToMs(static_cast<std::uint8_t>(code)), ms) << code;
}

// Joins the frames planned for one unit into a single run of bytes, since a driver may plan
// several frames per switch. Inputs count from 1 here, whereas the window's list and its stored
// index count from 0.
QByteArray planBytes(MatrixKind kind, int brand, long in, long out, long addr)
{
    QByteArray bytes;
    for (const FrameBytes& f : planSwitch(kind, brand, {in, out, addr}).frames())
        bytes += QByteArray(reinterpret_cast<const char*>(f.data()), static_cast<int>(f.size()));
    return bytes;
}

// The whole program on a 3 x 3 wall whose wall port (COM3) is a pseudo-terminal. Without
// enabled matrix channels the matrix frames go to the wall port too.
class SourceWindowTest : public ProgramFixture {
protected:
    // The peer on port 3 must exist before start(), which opens the wall port, and the file must
    // be written before the program reads it. `extra` lands after the [Setting] keys, so it has to
    // begin with its own section header or its keys would join that section. A failed ASSERT here
    // leaves this helper only, not the calling test.
    void startWith(const QByteArray& extra)
    {
        wall = std::make_unique<PtyPeer>(3);
        writeConfig("[Setting]\r\nComPort0=3\r\nHnumber=3\r\nVnumber=3\r\n" + extra);
        start();
        ASSERT_TRUE(program->link.channel(0).isOpen());
    }
    // The program goes first because it still holds the wall port open; the pseudo-terminal behind
    // that port is dropped after it, and the base fixture cleans up last.
    void TearDown() override
    {
        program.reset();
        wall.reset();
        ProgramFixture::TearDown();
    }
    // Drags the selection from one unit to another, then right-presses on the last.
    void selectAndOpen(int from, int to)
    {
        // Qt passes both the button that caused the event and the buttons held afterwards. A move
        // therefore has NoButton as its cause with the left one held, and a release has the left
        // one as its cause with none held. With `from` equal to `to` the selection is a single
        // unit.
        gridMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        gridMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        gridMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        gridMouse(QEvent::MouseButtonPress, to, Qt::RightButton, Qt::RightButton);
        ASSERT_NE(window("MatrixSource"), nullptr);
        ASSERT_FALSE(window("MatrixSource")->isHidden());
    }
    QComboBox* list(const char* w, const char* name)
    {
        return dialogControl<QComboBox>(w, QLatin1String(name));
    }
    QCheckBox* box(const char* w, const char* name)
    {
        return dialogControl<QCheckBox>(w, QLatin1String(name));
    }
    // The fallback text makes an absent key differ from one stored empty, so a comparison cannot
    // pass by accident on a key that was never written.
    QString option(const char* key)
    {
        return program->store.ReadIni(QStringLiteral("MatrixOption"), QLatin1String(key),
                                      QStringLiteral("<missing>"));
    }
    QString cell(int u) { return program->main()->grid().cellText(u); }
    void destroyWindow(const char* name)
    {
        if (QWidget* w = window(name))
            w->close();
        // A deletion requested with deleteLater is only a posted event. Delivering it here lets a
        // following ensure() build a new window instead of finding the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<PtyPeer> wall;
};

// Has to match VGA_Company in kVgaSetup, because the expected frames are planned with this value.
constexpr int kVgaBrand = 1;
// Source 3 is VGA in the source list, and delay code 2 means 100 ms per unit. Dragging from unit 1
// to unit 5 on the 3 x 3 wall selects the rectangle 1, 2, 4, 5, so outputs are given for those
// units and unit 3 has none. Unit 5 is mapped to output 0 on purpose.
const QByteArray kVgaSetup = "[Matrix]\r\nVGA_Company=1\r\nVGA_ID=0\r\nVGA_DelayTime=2\r\n"
                             "Matrix_VGA_Output1=11\r\nMatrix_VGA_Output2=12\r\nMatrix_VGA_Output4=14\r\n"
                             "Matrix_VGA_Output5=0\r\n[MatrixOption]\r\nSource=3\r\nMatrixEnable=1\r\n";

TEST_F(SourceWindowTest, RoutesTheSelectionRowByRowPacedAndRelabelsTheCells)
{
    // The timing check below counts on one frame per unit: chunk 0 is the wall command and chunks
    // 1 to 4 are the four units. A brand that needed more frames would upset that mapping.
    ASSERT_EQ(planSwitch(MatrixKind::VGA, kVgaBrand, {2, 11, 0}).frames().size(), 1u);
    startWith(kVgaSetup);
    selectAndOpen(1, 5);
    EXPECT_EQ(list("MatrixSource", "Combo1")->currentText(), "VGA");
    EXPECT_TRUE(box("MatrixSource", "Check2")->isChecked());
    // Position 1 in the list is matrix input 2: the option stores the position \"1\", while the
    // frames and the cell labels carry 2.
    list("MatrixSource", "Combo2")->setCurrentIndex(1);
    EXPECT_EQ(option("VGA_InputIndex"), "1");
    wall->clear();
    clickIn("MatrixSource", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());

    const QByteArray expected =
        QByteArray::fromHex("F5B0112230 0CAE") + planBytes(MatrixKind::VGA, kVgaBrand, 2, 11, 0) +
        planBytes(MatrixKind::VGA, kVgaBrand, 2, 12, 0) + planBytes(MatrixKind::VGA, kVgaBrand, 2, 14, 0) +
        // output 0 still reaches the driver
        planBytes(MatrixKind::VGA, kVgaBrand, 2, 0, 0);
    EXPECT_EQ(wall->waitFor(expected.size()).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(program->state.MatrixDelayMs, 100);

    // The four matrix frames arrive about 100 ms apart, the first 100 ms after the wall frame.
    const auto chunks = wall->chunks();
    ASSERT_GE(chunks.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i) {
        const auto gap =
            std::chrono::duration_cast<std::chrono::milliseconds>(chunks[i].at - chunks[i - 1].at).count();
        // The lower bound sits a little under 100 ms because the times are taken on the receiving
        // side, where delivery can vary. The upper one leaves room for a busy machine.
        EXPECT_GE(gap, 90) << i;
        EXPECT_LT(gap, 250) << i;
    }
    for (int u : {1, 2, 4, 5})
        EXPECT_EQ(cell(u), QStringLiteral(" %1 VGA--2").arg(u));
    // Unit 3 lies in the first row but outside the dragged rectangle, so its label must stay bare.
    EXPECT_EQ(cell(3), " 3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window("MatrixSource"), nullptr);
}

TEST_F(SourceWindowTest, SingleScreenBoxAndSourcesWithoutAMatrix)
{
    startWith(kVgaSetup);
    selectAndOpen(2, 2);
    box("MatrixSource", "Check1")->setChecked(true);
    EXPECT_EQ(option("SingleEnable"), "1");
    list("MatrixSource", "Combo1")->setCurrentIndex(6); // YPbPr
    EXPECT_EQ(option("Source"), "6");
    EXPECT_TRUE(window("MatrixSource")->findChild<QComboBox*>("Combo2")->isHidden());
    EXPECT_TRUE(window("MatrixSource")->findChild<QCheckBox*>("Check2")->isHidden());
    EXPECT_TRUE(window("MatrixSource")->findChild<QLabel*>("Label2")->isHidden());
    wall->clear();
    clickIn("MatrixSource", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());
    // settle(300) keeps listening for three times the configured 100 ms delay, so a matrix frame
    // sent by mistake would turn up in the comparison.
    EXPECT_EQ(wall->settle(300).toHex(' '), QByteArray::fromHex("F5B0121231 0BAE").toHex(' '));
    EXPECT_EQ(cell(2), " 2 YPbPr");
    // A source without a matrix keeps the delay.
    EXPECT_EQ(program->state.MatrixDelayMs, 0);

    // The box kept its state while hidden.
    selectAndOpen(2, 2);
    list("MatrixSource", "Combo1")->setCurrentIndex(3);
    EXPECT_TRUE(box("MatrixSource", "Check2")->isChecked());
    EXPECT_FALSE(window("MatrixSource")->findChild<QComboBox*>("Combo2")->isHidden());
}

TEST_F(SourceWindowTest, AClosedMatrixChannelShowsThePortMessagePerFrameAndTheBatchGoesOn)
{
    // AV 28 sends two frames per unit; the shared matrix port is enabled but not open.
    startWith("[ComEnable]\r\nComEnable1=1\r\n[Matrix]\r\nAV_Company=28\r\nAV_DelayTime=1\r\n"
              "[MatrixOption]\r\nSource=0\r\nMatrixEnable=1\r\n");
    ASSERT_FALSE(program->link.channel(1).isOpen());
    // Drops whatever start-up reported, so the count below covers this batch alone: two units with
    // two frames each give four messages.
    messages.messages.clear();
    selectAndOpen(1, 2);
    clickIn("MatrixSource", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 4);
    // The label gains its input number although no frame got out; a failed send does not hold back
    // the relabelling. With no input index configured, position 0 shows as input 1.
    EXPECT_EQ(cell(1), " 1 VIDEO1--1");
    EXPECT_EQ(cell(2), " 2 VIDEO1--1");
}

TEST_F(SourceWindowTest, BrandCheckOnlyAfterStartUp)
{
    // Source 4 is DVI, and no DVI_Company is given, so the matrix box is ticked for a kind that
    // has no brand.
    startWith("[MatrixOption]\r\nSource=4\r\nMatrixEnable=1\r\n");
    // At start-up the settings window had not filled its lists: no message, the box ticked.
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(box("MatrixSource", "Check2")->isChecked());
    EXPECT_TRUE(list("MatrixSource", "Combo2")->isEnabled());
    EXPECT_EQ(option("MatrixEnable"), "1");

    // The check runs when the window is created, so the one built during start-up has to go before
    // ensure() can trigger it. The refusal then clears both the box and the stored key, which also
    // disables the input list.
    destroyWindow("MatrixSource");
    program->windows.ensure("MatrixSource");
    EXPECT_EQ(messages.count(program->state.text.TxtMsgSetMatrixFirst), 1);
    EXPECT_EQ(messages.messages.back().title, program->state.text.TxtMsgErrorTitle);
    EXPECT_FALSE(box("MatrixSource", "Check2")->isChecked());
    EXPECT_EQ(option("MatrixEnable"), "0");
    EXPECT_FALSE(window("MatrixSource")->findChild<QComboBox*>("Combo2")->isEnabled());

    // Ticking the box again for a kind without a brand: the message again.
    box("MatrixSource", "Check2")->setChecked(true);
    EXPECT_EQ(messages.count(program->state.text.TxtMsgSetMatrixFirst), 2);
    EXPECT_FALSE(box("MatrixSource", "Check2")->isChecked());
}

TEST_F(SourceWindowTest, InputListNamesAndStoredPositionOutOfRange)
{
    // DVI_InputMax is the highest position, not the number of inputs: 2 gives positions 0 to 2,
    // hence three entries. Name keys count from 1, so DVI_InputName2 fills position 1, and inputs
    // without a name get a numbered default.
    startWith("[Matrix]\r\nDVI_InputMax=2\r\n[MatrixName]\r\nDVI_InputName2=Camera 2\r\n"
              "[MatrixOption]\r\nSource=4\r\nDVI_InputIndex=5\r\n");
    // The box is clear, so the list is disabled but filled.
    auto* inputs = window("MatrixSource")->findChild<QComboBox*>("Combo2");
    ASSERT_EQ(inputs->count(), 3);
    EXPECT_EQ(inputs->itemText(0), "矩阵输入1");
    EXPECT_EQ(inputs->itemText(1), "Camera 2");
    EXPECT_EQ(inputs->itemText(2), "矩阵输入3");
    // Position 5 is past the list: the first input, stored back.
    EXPECT_EQ(inputs->currentIndex(), 0);
    EXPECT_EQ(option("DVI_InputIndex"), "0");
}

TEST_F(SourceWindowTest, EnglishInputNames)
{
    startWith("[Language Setting]\r\nLanguage=English\r\n");
    EXPECT_EQ(window("MatrixSource")->findChild<QComboBox*>("Combo2")->itemText(0), "MatrixInput1");
}

TEST_F(SourceWindowTest, AFrontPanelCommandDuringABatchGoesOutWholeBetweenItsFrames)
{
    startWith(kVgaSetup);
    // Changed after start-up, so the batch must use the stored value and not one kept from program
    // start. The wall command goes out at about 0 ms, unit 1 at 200 and unit 2 at 400, which puts
    // the 300 ms timer between two units.
    program->store.WriteIni("Matrix", "VGA_DelayTime", "3"); // 200 ms per unit
    selectAndOpen(1, 5);
    wall->clear();
    // Armed before the click, as the batch runs while events are handled and the timer has to fire
    // within it. The window's own controls are locked by then, but the main window still takes
    // commands.
    QTimer::singleShot(300, [this] {
        EXPECT_FALSE(window("MatrixSource")->findChild<QComboBox*>("Combo1")->isEnabled());
        click(QStringLiteral("Command3")); // power on, from the main window
    });
    clickIn("MatrixSource", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());
    const QByteArray got = wall->settle(100);
    const QByteArray unit1 = planBytes(MatrixKind::VGA, kVgaBrand, 1, 11, 0);
    const QByteArray unit2 = planBytes(MatrixKind::VGA, kVgaBrand, 1, 12, 0);
    const int at = got.indexOf(QByteArray::fromHex("F5B011221001AE"));
    ASSERT_GE(at, 0) << got.toHex(' ').toStdString();
    // Unit 1 must end exactly where the power command begins, and unit 2 must start right after
    // its seven bytes. Stray or interleaved bytes would shift one of the two positions.
    EXPECT_EQ(got.indexOf(unit1), at - unit1.size());
    EXPECT_EQ(got.indexOf(unit2), at + 7);
}

TEST_F(SourceWindowTest, ClosingTheWindowMidBatchEndsTheBatchAtTheNextUnit)
{
    startWith(kVgaSetup);
    selectAndOpen(1, 5);
    wall->clear();
    // Falls between unit 1 at about 100 ms and unit 2 at about 200 ms. The later settle(600)
    // outlasts the times at which the remaining units would have been sent.
    QTimer::singleShot(150, [this] { window("MatrixSource")->close(); });
    clickIn("MatrixSource", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());
    const QByteArray got = wall->settle(600);
    EXPECT_EQ(got, QByteArray::fromHex("F5B011223 00CAE") + planBytes(MatrixKind::VGA, kVgaBrand, 1, 11, 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window("MatrixSource"), nullptr);
    EXPECT_EQ(cell(1), " 1 VGA--1");
    // Labels are written in two steps: the whole selection gets the source name first, then a unit
    // gains its \"--input\" part when its turn comes. Unit 2 never had its turn, so it keeps the
    // bare name.
    EXPECT_EQ(cell(2), " 2 VGA");
}

TEST_F(SourceWindowTest, ClosingTheWindowUnderThePortMessageOfItsWallCommandSendsNothingMore)
{
    startWith(kVgaSetup);
    selectAndOpen(1, 5);
    // With the matrix frames on this same closed port, a unit routed after the wall command would
    // raise another message, so a count of one shows that the batch stopped.
    program->link.channel(0).close(); // the wall port, which carries the matrix frames too
    messages.messages.clear();
    // Runs while the message is up, so the window is deleted beneath the code that is still
    // sending. The null test matters because the hook would run again for a further message, when
    // the window is already gone.
    messages.whileShown = [this](const MessageRecorder::Message&) {
        if (QWidget* w = window("MatrixSource")) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    clickIn("MatrixSource", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());
    messages.whileShown = nullptr;
    EXPECT_EQ(window("MatrixSource"), nullptr);
    // The wall command's message only: no unit was routed after the window went.
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 1);
    EXPECT_EQ(cell(1), " 1 VGA");
}

// The batch looks for its window between units, not between frames. Closed under the first message
// of unit 1, it still tries that unit's second frame and completes its label, then stops before
// unit 2.
TEST_F(SourceWindowTest, ClosingTheWindowUnderAMatrixPortMessageEndsTheBatchAtTheNextUnit)
{
    // AV 28 sends two frames per unit on the shared matrix port, enabled but not open.
    startWith("[ComEnable]\r\nComEnable1=1\r\n[Matrix]\r\nAV_Company=28\r\nAV_DelayTime=1\r\n"
              "[MatrixOption]\r\nSource=0\r\nMatrixEnable=1\r\n");
    selectAndOpen(1, 3);
    messages.messages.clear();
    messages.whileShown = [this](const MessageRecorder::Message&) {
        if (QWidget* w = window("MatrixSource")) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    clickIn("MatrixSource", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());
    messages.whileShown = nullptr;
    EXPECT_EQ(window("MatrixSource"), nullptr);
    // Unit 1's two frames; units 2 and 3 are not switched.
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 2);
    EXPECT_EQ(cell(1), " 1 VIDEO1--1");
    EXPECT_EQ(cell(2), " 2 VIDEO1");
}

TEST_F(SourceWindowTest, TheProgramEndingStopsTheBatchAtOnce)
{
    startWith(kVgaSetup + "[ComEnable]\r\nComEnable1=0\r\n");
    selectAndOpen(1, 5);
    wall->clear();
    messages.messages.clear();
    // Exit is triggered during the wait before unit 2, so the line carries the seven-byte wall
    // command and unit 1 and nothing after them. No message may appear on the way out.
    QTimer::singleShot(150, [this] { program->main()->menuAction("MenuExit")->trigger(); });
    clickIn("MatrixSource", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());
    EXPECT_TRUE(program->state.ProgramEnding);
    EXPECT_TRUE(messages.messages.empty());
    const QByteArray got = wall->settle(300);
    EXPECT_EQ(got.size(), 7 + planBytes(MatrixKind::VGA, kVgaBrand, 1, 11, 0).size());
}

// The picture-in-picture twin.
TEST_F(SourceWindowTest, PipWindowSendsItsOwnCommandAndKeepsTheLabels)
{
    startWith(kVgaSetup);
    selectAndOpen(1, 5);
    clickIn("MatrixSource", QStringLiteral("Command2")); // Cancel: nothing sent
    // This window already exists after start-up, and cancelling the source window leaves the
    // selection 1, 2, 4, 5 in place for it to use.
    ASSERT_NE(window("MatrixSourcePIP"), nullptr);
    EXPECT_EQ(window("MatrixSourcePIP")->findChild<QCheckBox*>("Check1"), nullptr);
    // Position 0 at every creation, whatever the source window stored.
    EXPECT_EQ(list("MatrixSourcePIP", "Combo1")->currentText(), "VIDEO1");
    EXPECT_TRUE(box("MatrixSourcePIP", "Check2")->isChecked());

    // Choices made here are not stored: Source stays \"3\" and the VGA index stays \"0\", although
    // position 2 is picked and the frames below carry input 3.
    list("MatrixSourcePIP", "Combo1")->setCurrentIndex(3);
    list("MatrixSourcePIP", "Combo2")->setCurrentIndex(2);
    EXPECT_EQ(option("Source"), "3");
    EXPECT_EQ(option("VGA_InputIndex"), "0");
    window("MatrixSourcePIP")->show();
    wall->clear();
    clickIn("MatrixSourcePIP", QStringLiteral("Command1"));
    ASSERT_TRUE(finishBatches());
    const QByteArray expected =
        QByteArray::fromHex("F5B011223 20CAE") + planBytes(MatrixKind::VGA, kVgaBrand, 3, 11, 0) +
        planBytes(MatrixKind::VGA, kVgaBrand, 3, 12, 0) + planBytes(MatrixKind::VGA, kVgaBrand, 3, 14, 0) +
        planBytes(MatrixKind::VGA, kVgaBrand, 3, 0, 0);
    EXPECT_EQ(wall->waitFor(expected.size()).toHex(' '), expected.toHex(' '));
    for (int u : {1, 2, 4, 5})
        EXPECT_EQ(cell(u), QStringLiteral(" %1").arg(u));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window("MatrixSourcePIP"), nullptr);

    // Its matrix box writes the shared key; its next creation starts at VIDEO1 again.
    program->windows.ensure("MatrixSourcePIP");
    EXPECT_EQ(list("MatrixSourcePIP", "Combo1")->currentText(), "VIDEO1");
    // The AV brand is NotUsed: the brand message after start-up, and the shared key cleared.
    EXPECT_EQ(messages.count(program->state.text.TxtMsgSetMatrixFirst), 1);
    EXPECT_EQ(option("MatrixEnable"), "0");
    // The source window reads the shared key when it is created, so it must be rebuilt before it
    // can show the value that the other window cleared.
    destroyWindow("MatrixSource");
    program->windows.ensure("MatrixSource");
    EXPECT_FALSE(box("MatrixSource", "Check2")->isChecked());
}

TEST_F(SourceWindowTest, PipMatrixBoxSharesItsKeyWithTheSourceWindow)
{
    // AV has a brand here, so ticking the box passes the brand check without a message.
    // MatrixEnable is left out, and both windows come up clear.
    startWith("[Matrix]\r\nAV_Company=1\r\n[MatrixOption]\r\nSource=0\r\n");
    ASSERT_FALSE(box("MatrixSourcePIP", "Check2")->isChecked());
    box("MatrixSourcePIP", "Check2")->setChecked(true);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(option("MatrixEnable"), "1");
    EXPECT_TRUE(list("MatrixSourcePIP", "Combo2")->isEnabled());
    destroyWindow("MatrixSource");
    program->windows.ensure("MatrixSource");
    EXPECT_TRUE(box("MatrixSource", "Check2")->isChecked());

    // Cleared in the source window: the picture-in-picture window comes up clear next time.
    box("MatrixSource", "Check2")->setChecked(false);
    EXPECT_EQ(option("MatrixEnable"), "0");
    destroyWindow("MatrixSourcePIP");
    program->windows.ensure("MatrixSourcePIP");
    EXPECT_FALSE(box("MatrixSourcePIP", "Check2")->isChecked());
    EXPECT_FALSE(window("MatrixSourcePIP")->findChild<QComboBox*>("Combo2")->isEnabled());
}

} // namespace
} // namespace velmora::testing
