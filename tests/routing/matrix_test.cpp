/*
 * Works the Matrix settings window and its two dialogs, MatrixIO for the output of a cell and
 * MatrixInName for input names, through their controls in the started program. Choices go from the
 * lists into the live window, and reach the store when OK or one of the grid's buttons is pressed;
 * the tests read them back by key. Lists are stored as positions, not as texts. Windows that close
 * are deleted later by the event loop, so the tests send the deferred deletions themselves before
 * they look a window up again. The wall has nine units unless a test sets another size.
 */
#include "config/profile_store.h"
#include "routing/matrix.h"
#include "routing/matrix_in_name.h"
#include "routing/matrix_io.h"
#include "support/program_fixture.h"
#include "wall/unit_cell_grid.h"
#include "wall/wall_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QWindow>

namespace velmora::testing {
namespace {

class MatrixTest : public ProgramFixture {
protected:
    // Looked up at each call, because closing the window destroys it; the result is null while
    // there is none.
    Matrix* matrix() { return dynamic_cast<Matrix*>(window("Matrix")); }
    QComboBox* combo(const char* window, int n)
    {
        return dialogControl<QComboBox>(window, QStringLiteral("Combo%1").arg(n));
    }
    // The fallback text tells a key that is absent from one stored with an empty value.
    QString ini(const char* section, const QString& key)
    {
        return program->store.ReadIni(QLatin1String(section), key, QStringLiteral("<missing>"));
    }
    // The close button: the window is destroyed.
    void closeWindow(const char* name)
    {
        window(name)->close();
        // Deletion is only posted by the close, and no event loop runs here to carry it out.
        // Without this line the old window would still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(window(name), nullptr);
    }
    UnitCellGrid* connectionGrid()
    {
        return window("Matrix")->findChild<UnitCellGrid*>(QStringLiteral("Picture1"));
    }
    QStringList gridTexts()
    {
        QStringList texts;
        for (int u = 1; u <= connectionGrid()->cellCount(); ++u)
            texts << connectionGrid()->cellText(u);
        return texts;
    }
    void selectTab(int tab)
    {
        window("Matrix")->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
    }
    bool shown(const char* control)
    {
        // isHidden() asks about the control itself. isVisible() would also be false for a control
        // on a tab that is not in front, and for one in a hidden window.
        return !window("Matrix")->findChild<QWidget*>(QLatin1String(control))->isHidden();
    }
};

// Brand, input total, address and delay lists of each tab.
constexpr int kTabLists[4][4] = {{1, 2, 3, 4}, {8, 7, 9, 6}, {12, 11, 13, 10}, {14, 15, 16, 17}};
// In the order of the tabs, and also the prefixes of the keys in the Matrix section.
const char* const kKinds[] = {"AV", "VGA", "DVI", "HDMI"};

TEST_F(MatrixTest, DefaultsWithoutConfigAndOkStoresThePositions)
{
    start();
    ASSERT_NE(matrix(), nullptr);
    for (const auto& lists : kTabLists) {
        EXPECT_EQ(combo("Matrix", lists[0])->currentText(), "NotUsed");
        // The total 4 sits at position 3, because the list begins with 1. That is why InputMax is
        // stored as 3 below, and 100 ms as 2.
        EXPECT_EQ(combo("Matrix", lists[1])->currentText(), "4");
        EXPECT_EQ(combo("Matrix", lists[2])->currentText(), "0");
        EXPECT_EQ(combo("Matrix", lists[3])->currentText(), "100 ms");
    }
    EXPECT_EQ(matrix()->shownKind(), MatrixKind::HDMI);
    EXPECT_EQ(matrix()->processorInput(), "HDMI");
    EXPECT_TRUE(shown("Combo14"));
    for (const char* hidden :
         {"Combo15", "Combo16", "Combo17", "Label16", "Label17", "Label18", "Command5(3)"})
        EXPECT_FALSE(shown(hidden)) << hidden;

    // Command3 is OK: it stores the lists of all four tabs, not only of the tab in front, and
    // hides the window.
    clickIn("Matrix", QStringLiteral("Command3"));
    EXPECT_TRUE(window("Matrix")->isHidden());
    for (const char* kind : kKinds) {
        const QString k = QLatin1String(kind);
        EXPECT_EQ(ini("Matrix", k + "_Company"), "0");
        EXPECT_EQ(ini("Matrix", k + "_InputMax"), "3");
        EXPECT_EQ(ini("Matrix", k + "_ID"), "0");
        EXPECT_EQ(ini("Matrix", k + "_DelayTime"), "2");
    }
    // In their order.
    const QByteArray file = readConfig();
    // Checks the order of the keys in the file: AV, VGA, DVI, HDMI, and within AV the brand before
    // the input total.
    EXPECT_LT(file.indexOf("AV_Company"), file.indexOf("AV_InputMax"));
    EXPECT_LT(file.indexOf("AV_DelayTime"), file.indexOf("VGA_Company"));
    EXPECT_LT(file.indexOf("DVI_DelayTime"), file.indexOf("HDMI_Company"));
}

TEST_F(MatrixTest, NotUsedHidesTheSevenControlsOfTheTabShown)
{
    start();
    // An entry other than 0 is a brand, so the controls that depend on one appear.
    combo("Matrix", 14)->setCurrentIndex(5);
    for (const char* c : {"Combo15", "Combo16", "Combo17", "Label16", "Label17", "Label18", "Command5(3)"})
        EXPECT_TRUE(shown(c)) << c;
    combo("Matrix", 14)->setCurrentIndex(0);
    for (const char* c : {"Combo15", "Combo16", "Combo17", "Label16", "Label17", "Label18", "Command5(3)"})
        EXPECT_FALSE(shown(c)) << c;
    EXPECT_TRUE(shown("Combo14"));
    EXPECT_TRUE(shown("Label15"));
    // A tab change shows the new tab in the state of its own brand.
    combo("Matrix", 14)->setCurrentIndex(5);
    selectTab(0);
    // The AV brand is still NotUsed here, so its lists are hidden even though HDMI has a brand
    // chosen.
    EXPECT_FALSE(shown("Combo2"));
}

TEST_F(MatrixTest, TwinBrandTextsAndListEndsKeepTheirPositions)
{
    start();
    struct Case {
        int list, position;
        const char *key, *stored;
    };
    // Mostly the last positions of their lists. Since the position is stored, a brand whose text
    // occurs twice in the list still comes back as the entry that was chosen.
    const Case cases[] = {
        {1, 60, "AV_Company", "60"},    {12, 21, "DVI_Company", "21"}, {14, 17, "HDMI_Company", "17"},
        {2, 254, "AV_InputMax", "254"}, {3, 255, "AV_ID", "255"},      {4, 16, "AV_DelayTime", "16"},
    };
    for (const Case& c : cases)
        combo("Matrix", c.list)->setCurrentIndex(c.position);
    EXPECT_EQ(combo("Matrix", 1)->currentText(), "ITAV");
    // Position 254 shows 255, again one more than its position.
    EXPECT_EQ(combo("Matrix", 2)->currentText(), "255");
    EXPECT_EQ(combo("Matrix", 4)->currentText(), "5000 ms");
    clickIn("Matrix", QStringLiteral("Command3"));
    for (const Case& c : cases)
        EXPECT_EQ(ini("Matrix", QLatin1String(c.key)), c.stored) << c.key;

    closeWindow("Matrix");
    // Creates a new window that has nothing but the file to go by, so the positions below show
    // that the values were read back.
    program->windows.ensure("Matrix");
    for (const Case& c : cases)
        EXPECT_EQ(combo("Matrix", c.list)->currentIndex(), c.position) << c.key;
}

TEST_F(MatrixTest, CancelKeepsTheFileAndTheLiveChoiceTheCloseButtonDiscardsIt)
{
    writeConfig("[Matrix]\r\nVGA_Company=3\r\nVGA_ID=7\r\n");
    start();
    selectTab(1);
    // Combo8 is the brand list of the VGA tab.
    combo("Matrix", 8)->setCurrentIndex(9);
    clickIn("Matrix", QStringLiteral("Command4"));
    EXPECT_TRUE(window("Matrix")->isHidden());
    EXPECT_EQ(ini("Matrix", "VGA_Company"), "3");
    // Cancel puts nothing back: the window keeps brand 9 while the file still says 3. Address 7
    // was never touched and comes from the file.
    EXPECT_EQ(matrix()->kindChoice(MatrixKind::VGA).brand, 9);
    EXPECT_EQ(matrix()->kindChoice(MatrixKind::VGA).address, 7);

    // Shown again from the menu: as left, on the tab last viewed.
    program->main()->menuAction("MenuMatrix")->trigger();
    EXPECT_EQ(matrix()->kindChoice(MatrixKind::VGA).brand, 9);
    EXPECT_EQ(matrix()->shownKind(), MatrixKind::VGA);

    // Destroying the window drops the live choice. The next one reads brand 3 from the file and
    // starts on the HDMI tab again.
    closeWindow("Matrix");
    program->main()->menuAction("MenuMatrix")->trigger();
    EXPECT_EQ(matrix()->kindChoice(MatrixKind::VGA).brand, 3);
    EXPECT_EQ(matrix()->shownKind(), MatrixKind::HDMI);
    EXPECT_EQ(matrix()->processorInput(), "HDMI");
}

TEST_F(MatrixTest, StoredValuesThatAreNoPositionShowTheKeysDefault)
{
    // The AV values each miss their list: 70 and 255 are past the end, -1 is before the start and
    // x is no number. The VGA values are the highest that are accepted, one step inside the same
    // limits.
    writeConfig("[Matrix]\r\nAV_Company=70\r\nAV_InputMax=255\r\nAV_ID=-1\r\nAV_DelayTime=x\r\n"
                "VGA_Company=56\r\nVGA_InputMax=254\r\nVGA_ID=255\r\nVGA_DelayTime=16\r\n");
    start();
    const MatrixKindChoice av = matrix()->kindChoice(MatrixKind::AV);
    EXPECT_EQ(av.brand, 0);
    // The default is a position too: 3 stands for a total of 4, and delay 2 for 100 ms.
    EXPECT_EQ(av.inputTotal, 3);
    EXPECT_EQ(av.address, 0);
    EXPECT_EQ(av.delay, 2);
    const MatrixKindChoice vga = matrix()->kindChoice(MatrixKind::VGA);
    EXPECT_EQ(vga.brand, 56);
    EXPECT_EQ(vga.inputTotal, 254);
    EXPECT_EQ(vga.address, 255);
    EXPECT_EQ(vga.delay, 16);
}

TEST_F(MatrixTest, TheAvTabAlwaysSelectsVideo1)
{
    start();
    selectTab(0);
    EXPECT_EQ(matrix()->processorInput(), "VIDEO1");
    // Whatever is chosen in the list while the AV tab is in front, coming back to that tab selects
    // VIDEO1 anew.
    combo("Matrix", 5)->setCurrentIndex(1);
    selectTab(1);
    EXPECT_EQ(matrix()->processorInput(), "VGA");
    selectTab(0);
    EXPECT_EQ(matrix()->processorInput(), "VIDEO1");
}

TEST_F(MatrixTest, OneToOneAndCancelAllActOnTheProcessorInputShownOnly)
{
    // A DVI value that both buttons must leave alone, since the VGA tab is the one in front.
    writeConfig("[Matrix]\r\nMatrix_DVI_Output4=9\r\n");
    start();
    selectTab(1);
    clickIn("Matrix", QStringLiteral("Command2"));
    for (int u = 1; u <= 9; ++u)
        EXPECT_EQ(ini("Matrix", QStringLiteral("Matrix_VGA_Output%1").arg(u)), QString::number(u));
    // The grid prints a space before the number, so the expected texts carry one as well.
    EXPECT_EQ(gridTexts(), QStringList({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}));
    clickIn("Matrix", QStringLiteral("Command1"));
    for (int u = 1; u <= 9; ++u)
        EXPECT_EQ(ini("Matrix", QStringLiteral("Matrix_VGA_Output%1").arg(u)), "0");
    EXPECT_EQ(gridTexts(), QStringList(9, QStringLiteral(" 0")));
    // The wall has nine units, so nothing is written for a tenth.
    EXPECT_EQ(ini("Matrix", "Matrix_VGA_Output10"), "<missing>");
    EXPECT_EQ(ini("Matrix", "Matrix_DVI_Output4"), "9");
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output1"), "<missing>");
}

TEST_F(MatrixTest, ClickHighlightsOneCellAndTheOutputDialogPreselects)
{
    writeConfig("[Matrix]\r\nMatrix_HDMI_Output2=12\r\nMatrix_HDMI_Output3=300\r\n");
    start();
    UnitCellGrid* grid = connectionGrid();
    grid->resize(grid->size());
    // A real double-click delivers a plain click first and then the double-click event, so both
    // are sent.
    auto clickCell = [&](int u, bool twice) {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(u).center());
        if (twice)
            QTest::mouseDClick(grid, Qt::LeftButton, {}, grid->cellRect(u).center());
    };
    clickCell(5, false);
    EXPECT_EQ(grid->cellColour(5), kSelectedCellColour);
    clickCell(5, false);
    // A second click on the highlighted cell does not switch it off.
    EXPECT_EQ(grid->cellColour(5), kSelectedCellColour);
    clickCell(6, false);
    EXPECT_EQ(grid->cellColour(5), QColor(Qt::white));
    EXPECT_EQ(grid->cellColour(6), kSelectedCellColour);

    struct Case {
        int unit, preselected;
    };
    // Nothing stored: the unit's own number; 12 stored; 300 is no entry: the unit's number.
    for (const Case& c : {Case{7, 7}, Case{2, 12}, Case{3, 3}}) {
        clickCell(c.unit, true);
        EXPECT_EQ(program->state.CurrentUnit, c.unit);
        EXPECT_EQ(combo("MatrixIO", 1)->currentIndex(), c.preselected) << c.unit;
        EXPECT_FALSE(window("MatrixIO")->isHidden());
    }
    // Opening the dialog for unit 7 preselected 7 but stored nothing, so the cell still prints 0.
    EXPECT_EQ(grid->cellText(7), " 0");

    // No matrix for unit 3: stored, the grid reprinted with the highlight kept.
    combo("MatrixIO", 1)->setCurrentIndex(0);
    // Entry 0 reads "not connected to a matrix" and is stored as 0.
    EXPECT_EQ(combo("MatrixIO", 1)->currentText(), "不接矩阵");
    clickIn("MatrixIO", QStringLiteral("Command1"));
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output3"), "0");
    // Unit 3 was the last one double-clicked above, so it holds the highlight when the grid is
    // printed again.
    EXPECT_EQ(grid->cellColour(3), kSelectedCellColour);
    EXPECT_EQ(grid->cellText(3), " 0");
    // OK closes the dialog, and the posted deletion has to run before the lookup finds nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window("MatrixIO"), nullptr);
}

// The dialog stays open while the wall grid, the processor input or the settings window change:
// OK stores for the cell it was last shown for.
TEST_F(MatrixTest, OutputDialogStoresForTheCellItWasShownFor)
{
    // Unit 7 has a value of its own, so an output stored for the wrong cell would show as a
    // changed 9.
    writeConfig("[Matrix]\r\nMatrix_HDMI_Output7=9\r\n");
    start();
    auto doubleClick = [this](int u) {
        UnitCellGrid* grid = connectionGrid();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(u).center());
        QTest::mouseDClick(grid, Qt::LeftButton, {}, grid->cellRect(u).center());
    };
    auto chooseAndOk = [this](int output) {
        combo("MatrixIO", 1)->setCurrentIndex(output);
        clickIn("MatrixIO", QStringLiteral("Command1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window("MatrixIO"), nullptr);
    };

    // A right press on the wall grid moves CurrentUnit to unit 7 meanwhile.
    doubleClick(2);
    // The press reaches the wall grid while the dialog is open. If OK went by CurrentUnit, the 21
    // chosen next would land on unit 7 instead of unit 2.
    gridMouse(QEvent::MouseButtonPress, 7, Qt::RightButton, Qt::RightButton);
    gridMouse(QEvent::MouseButtonRelease, 7, Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(program->state.CurrentUnit, 7);
    chooseAndOk(21);
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output2"), "21");
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output7"), "9");
    EXPECT_EQ(connectionGrid()->cellColour(2), kSelectedCellColour);
    EXPECT_EQ(connectionGrid()->cellText(2), " 21");
    EXPECT_EQ(connectionGrid()->cellText(7), " 9");

    // Shown again for another cell while open: that cell's output, and OK stores for it.
    doubleClick(3);
    // The open dialog is shown again for unit 7, so it has to drop unit 3 and preselect the stored
    // 9.
    doubleClick(7);
    EXPECT_EQ(combo("MatrixIO", 1)->currentIndex(), 9);
    chooseAndOk(4);
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output7"), "4");
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output3"), "<missing>");

    // The processor input changed meanwhile: stored for the input it was shown for.
    doubleClick(5);
    // Position 3 is VGA. The dialog was opened under HDMI, so 6 goes to the HDMI key and the VGA
    // grid does not change.
    combo("Matrix", 5)->setCurrentIndex(3);
    chooseAndOk(6);
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output5"), "6");
    EXPECT_EQ(ini("Matrix", "Matrix_VGA_Output5"), "<missing>");
    EXPECT_EQ(connectionGrid()->cellText(5), " 0") << "the grid shows VGA";

    // The settings window closed, and created anew, while the dialog stood open.
    combo("Matrix", 5)->setCurrentIndex(5);
    doubleClick(8);
    // Takes the settings window away while the dialog is open, so OK has to manage with no grid to
    // reprint.
    closeWindow("Matrix");
    chooseAndOk(11);
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output8"), "11");
    EXPECT_EQ(window("Matrix"), nullptr) << "OK does not bring the settings window back";
    program->main()->menuAction("MenuMatrix")->trigger();
    doubleClick(1);
    // Here a new settings window replaces the old one before OK. The new grid must show the 12, so
    // the dialog cannot hold on to the grid it was opened from.
    closeWindow("Matrix");
    program->main()->menuAction("MenuMatrix")->trigger();
    chooseAndOk(12);
    EXPECT_EQ(ini("Matrix", "Matrix_HDMI_Output1"), "12");
    EXPECT_EQ(connectionGrid()->cellText(1), " 12");
    EXPECT_EQ(connectionGrid()->cellText(8), " 11");
}

TEST_F(MatrixTest, OutputListKeyFilter)
{
    start();
    auto* io = dynamic_cast<MatrixIO*>(program->windows.ensure("MatrixIO"));
    ASSERT_NE(io, nullptr);
    // Nothing is stored for unit 4, so the list preselects 4.
    io->showForUnit(4);
    QComboBox* list = combo("MatrixIO", 1);
    ASSERT_EQ(list->currentIndex(), 4);
    // A letter locks the list, and the Down that follows is swallowed: the position stays at 4.
    QTest::keyClick(list, Qt::Key_M);
    EXPECT_TRUE(io->listLocked());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), 4);
    // A digit unlocks the list again, as Backspace does further down. Neither moves the position,
    // which is still 4 when the arrows are tried.
    QTest::keyClick(list, Qt::Key_3);
    EXPECT_FALSE(io->listLocked());
    QTest::keyClick(list, Qt::Key_X);
    EXPECT_TRUE(io->listLocked());
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_FALSE(io->listLocked());

    // Keys without a character neither lock nor unlock: the arrows move an unlocked list, Shift
    // and Tab leave it unlocked.
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Down, Qt::Key_Tab}) {
        QTest::keyClick(list, k);
        EXPECT_FALSE(io->listLocked()) << k;
    }
    // The one Down in the loop moved the unlocked list from 4 to 5.
    EXPECT_EQ(list->currentIndex(), 5);
    QTest::keyClick(list, Qt::Key_A);
    // A key without a character does not lift a lock either, so the Up below has no effect and the
    // position stays at 5.
    QTest::keyClick(list, Qt::Key_Shift);
    EXPECT_TRUE(io->listLocked());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), 5);
}

TEST_F(MatrixTest, ASmallerWallKeepsTheKeysOfTheUnitsBeyondIt)
{
    QByteArray ini = "[Setting]\r\nHnumber=3\r\nVnumber=3\r\n[Matrix]\r\n";
    // Each unit gets its number plus 20, so a value shows which unit it belongs to: unit 9 holds
    // 29, unit 16 holds 36.
    for (int u = 1; u <= 16; ++u)
        ini += "Matrix_HDMI_Output" + QByteArray::number(u) + "=" + QByteArray::number(u + 20) + "\r\n";
    writeConfig(ini);
    start();
    EXPECT_EQ(gridTexts().size(), 9);
    EXPECT_EQ(gridTexts().last(), " 29");
    // Cancel All reaches units 1 to 9 of the present wall; the keys of units 10 to 16 have to
    // survive it.
    clickIn("Matrix", QStringLiteral("Command1"));
    // The local byte array hides the fixture's method of the same name, hence this->.
    EXPECT_EQ(this->ini("Matrix", "Matrix_HDMI_Output9"), "0");
    for (int u = 10; u <= 16; ++u)
        EXPECT_EQ(this->ini("Matrix", QStringLiteral("Matrix_HDMI_Output%1").arg(u)),
                  QString::number(u + 20));
    // The wall grows again: the grid shows them again.
    program->state.settings.Hnumber = program->state.settings.Vnumber = 4;
    // The settings are changed directly here, past the dialog for the wall size, so the grid has
    // to be told to rebuild.
    matrix()->rebuildConnectionGrid();
    EXPECT_EQ(gridTexts().size(), 16);
    EXPECT_EQ(gridTexts().last(), " 36");
}

class MatrixInNameTest : public MatrixTest {
protected:
    // Several tests call listNames() on the result right after start(), without showing the
    // window: the program already has it by then.
    MatrixInName* names() { return dynamic_cast<MatrixInName*>(window("MatrixInName")); }
    QStringList listed()
    {
        QStringList items;
        QComboBox* list = combo("MatrixInName", 1);
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    QLineEdit* text1() { return dialogControl<QLineEdit>("MatrixInName", QStringLiteral("Text1")); }
};

// The activations are the window system's focus changes as the offscreen platform delivers them.
TEST_F(MatrixInNameTest, ListsAgainOnlyWhenComingBackFromAnotherWindowOfTheProgram)
{
    start();
    program->main()->menuAction("MenuMatrix")->trigger();
    auto activate = [](QWidget* w) {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    };
    // The focus goes to a window that is none of the program's, which then goes away: no window
    // of the program has the focus, as while another program has it.
    auto leaveForAnotherProgram = [] {
        {
            QWindow other;
            other.show();
            other.requestActivate();
            if (!QTest::qWaitForWindowActive(&other))
                return false;
        }
        // Lets the loss of focus arrive before it is checked.
        QCoreApplication::processEvents();
        return QGuiApplication::focusWindow() == nullptr && QApplication::activeWindow() == nullptr;
    };
    program->windows.showWindow("MatrixInName");
    ASSERT_TRUE(activate(names()));
    EXPECT_EQ(text1()->text(), "矩阵输入1") << "its first showing lists";

    // Half-typed text works as a marker: it survives as long as the dialog does not list again,
    // and listing replaces it with the stored or default name.
    text1()->setText(QStringLiteral("Half"));
    ASSERT_TRUE(leaveForAnotherProgram());
    ASSERT_TRUE(activate(names()));
    EXPECT_EQ(text1()->text(), "Half");

    // This time the focus comes back from the settings window, where the total or the tab may have
    // changed, so the names are listed anew and the typed text goes.
    ASSERT_TRUE(activate(matrix()));
    ASSERT_TRUE(activate(names()));
    EXPECT_EQ(text1()->text(), "矩阵输入1");

    // Left for the settings window, there the tab changed, then through another program back.
    text1()->setText(QStringLiteral("Half"));
    ASSERT_TRUE(activate(matrix()));
    selectTab(2);
    // The focus comes back from outside the program, yet the settings window was visited in
    // between. The dialog must therefore list again and show DVI, which looking only at where the
    // focus came from last would miss.
    ASSERT_TRUE(leaveForAnotherProgram());
    ASSERT_TRUE(activate(names()));
    EXPECT_EQ(names()->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), "DVI");
    EXPECT_EQ(text1()->text(), "矩阵输入1");
}

TEST_F(MatrixInNameTest, DefaultChineseNames)
{
    start();
    // With no input total stored the default applies, which is four inputs.
    names()->listNames();
    EXPECT_EQ(listed(), QStringList({"矩阵输入1", "矩阵输入2", "矩阵输入3", "矩阵输入4"}));
    EXPECT_EQ(text1()->text(), "矩阵输入1");
}

TEST_F(MatrixInNameTest, EnglishDefaultNamesAndAllInputsOfTheTotalShownInMatrix)
{
    // VGA_InputMax holds position 254, which means 255 inputs. HDMI has no such key, so the first
    // listing has the default four.
    writeConfig("[Language Setting]\r\nLanguage=English\r\n[Matrix]\r\nVGA_InputMax=254\r\n");
    start();
    names()->listNames();
    EXPECT_EQ(listed().first(), "MatrixInput1");
    EXPECT_EQ(listed().size(), 4);
    selectTab(1);
    names()->listNames();
    EXPECT_EQ(listed().size(), 255);
    EXPECT_EQ(listed().last(), "MatrixInput255");
    // A total changed in Matrix without OK: the dialog follows the list.
    combo("Matrix", 7)->setCurrentIndex(7);
    // Combo7 is the VGA input total, and position 7 means 8 inputs. The file still says 254, so
    // the count has to come from the live list.
    names()->listNames();
    EXPECT_EQ(listed().size(), 8);
}

TEST_F(MatrixInNameTest, OkStoresTheNameAtOnceAndListsAgain)
{
    start();
    program->main()->menuAction("MenuMatrix")->trigger();
    selectTab(2);
    // Command5(2) is the DVI tab's button for the input names.
    clickIn("Matrix", QStringLiteral("Command5(2)"));
    names()->listNames();
    EXPECT_EQ(names()->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), "DVI");
    combo("MatrixInName", 1)->setCurrentIndex(2);
    EXPECT_EQ(text1()->text(), "矩阵输入3");
    // The blanks at both ends are part of the name and must come back unchanged from the store,
    // the list and the text box.
    text1()->setText(QStringLiteral("  Camera 3 "));
    clickIn("MatrixInName", QStringLiteral("Command1"));
    EXPECT_EQ(ini("MatrixName", "DVI_InputName3"), "  Camera 3 ");
    EXPECT_EQ(listed().at(2), "  Camera 3 ");
    // Listing again fills the list anew, but the input just named stays chosen.
    EXPECT_EQ(combo("MatrixInName", 1)->currentIndex(), 2);
    EXPECT_EQ(combo("MatrixInName", 1)->currentText(), "  Camera 3 ");
    EXPECT_EQ(text1()->text(), "  Camera 3 ");
    EXPECT_FALSE(window("MatrixInName")->isHidden());

    // An empty name is stored and listed empty.
    combo("MatrixInName", 1)->setCurrentIndex(0);
    text1()->clear();
    clickIn("MatrixInName", QStringLiteral("Command1"));
    EXPECT_EQ(ini("MatrixName", "DVI_InputName1"), "");
    names()->listNames();
    // An empty stored name is a name: the default text is used only where the key is absent.
    EXPECT_EQ(listed().at(0), "");
}

TEST_F(MatrixInNameTest, TextTypedIntoTheListChoosesNoEntryAndStoresNothing)
{
    start();
    names()->listNames();
    QComboBox* list = combo("MatrixInName", 1);
    // Selecting the text first makes the typed word replace it instead of adding to it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("Typed"));
    clickIn("MatrixInName", QStringLiteral("Command1"));
    // The typed word matches no entry, so OK has no input to store a name for.
    EXPECT_EQ(ini("MatrixName", "HDMI_InputName1"), "<missing>");

    // Choosing input 1 from the list again chooses it: its name in Text1, and OK stores.
    list->showPopup();
    QAbstractItemView* view = list->view();
    // Typing in an editable QComboBox does not move currentIndex, so row 0 may be current already
    // and setCurrentIndex(0) might change nothing. A click in the popup chooses the row as the
    // operator would.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(text1()->text(), "矩阵输入1");
    text1()->setText(QStringLiteral("Door"));
    clickIn("MatrixInName", QStringLiteral("Command1"));
    EXPECT_EQ(ini("MatrixName", "HDMI_InputName1"), "Door");
}

} // namespace
} // namespace velmora::testing

namespace velmora::testing {
namespace {

// A new wall size rebuilds the real connection grid too, white, with the stored outputs; a
// closed settings window is created anew for it.
TEST_F(MatrixTest, ANewWallSizeRebuildsTheConnectionGrid)
{
    writeConfig("[Setting]\r\nHnumber=3\r\nVnumber=3\r\n[Matrix]\r\nMatrix_HDMI_Output8=5\r\n");
    start();
    UnitCellGrid* grid = connectionGrid();
    // Highlights a cell so that its loss can be seen after the rebuild.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(2).center());
    ASSERT_EQ(grid->cellColour(2), kSelectedCellColour);
    // Goes through the Num dialog, with the horizontal number in Combo1 and the vertical one in
    // Combo2, and confirms with its OK.
    auto chooseSize = [this](const char* h, const char* v) {
        program->windows.showWindow("Num");
        dialogControl<QComboBox>("Num", QStringLiteral("Combo1"))->setCurrentText(QLatin1String(h));
        dialogControl<QComboBox>("Num", QStringLiteral("Combo2"))->setCurrentText(QLatin1String(v));
        clickIn("Num", QStringLiteral("Command1"));
    };
    chooseSize("4", "2");
    QStringList expected(8, QStringLiteral(" 0"));
    // Four by two makes eight units, and unit 8 is at index 7. Its stored 5 is kept through the
    // change of size.
    expected[7] = QStringLiteral(" 5");
    EXPECT_EQ(gridTexts(), expected);
    // The white includes unit 2, which was highlighted before the change.
    for (int u = 1; u <= 8; ++u)
        EXPECT_EQ(connectionGrid()->cellColour(u), QColor(Qt::white)) << u;

    closeWindow("Matrix");
    // No settings window exists at this point; the new size alone has to bring one, with a grid of
    // two by two.
    chooseSize("2", "2");
    ASSERT_NE(matrix(), nullptr);
    EXPECT_EQ(gridTexts().size(), 4);
}

} // namespace
} // namespace velmora::testing
