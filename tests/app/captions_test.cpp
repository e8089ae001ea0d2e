/*
 * Checks that each caption in the program shows the right entry of the language's text table. A
 * list of places ties a window, a control and, where needed, a tab to one field of UiText.
 * expectEveryCaption() walks that list, captionAt() reads what is on screen, and the two are
 * compared for Chinese or English. The tests reach a language in two ways, by starting in it and
 * by changing to it while the windows exist. A new caption needs a row in the list, or it goes
 * unchecked.
 */
#include "support/program_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <vector>

namespace velmora::testing {
namespace {

// Where an entry of the text table goes: the window, the control (empty for the window's own
// caption) and, for a tab control, the tab.
struct CaptionPlace {
    // The name the window is looked up by. "Main" is treated specially, as its menu items are
    // searched as well as its controls.
    const char* window;
    // The object name, with the index in brackets for a control in a group, such as "Command6(3)".
    // It must not be null, because captionAt() looks at its first character to find out whether it
    // is empty.
    const char* control;
    // The page counted from 0, or -1 for whatever is not a tab. In "Main", for example, the row
    // with SSTab1 and 2 stands for the third tab.
    int tab;
    // A pointer to the member rather than the text itself, so one row serves both languages: the
    // table to read from is chosen at the comparison. Several rows may name the same entry, as
    // TxtOk does for the OK buttons of many windows.
    QString UiText::*entry;
};

// Every caption the language walk puts on, window by window.
const std::vector<CaptionPlace> kCaptionPlaces = {
    {"Main", "MenuSet", -1, &UiText::TxtMenuSet},
    {"Main", "MenuComSet", -1, &UiText::TxtMenuComSet},
    {"Main", "PanelSet", -1, &UiText::TxtMenuWallSize},
    {"Main", "MenuTitle", -1, &UiText::TxtTitleSet},
    {"Main", "MenuExit", -1, &UiText::TxtMenuExit},
    {"Main", "MenuKey", -1, &UiText::TxtMenuVirtualKey},
    {"Main", "MenuRoaming", -1, &UiText::TxtRoaming},
    {"Main", "MenuMode", -1, &UiText::TxtMenuMode},
    {"Main", "MenuID", -1, &UiText::TxtMenuId},
    {"Main", "MenuMatrix", -1, &UiText::TxtMenuMatrix},
    {"Main", "MenuLanguage", -1, &UiText::TxtMenuLanguage},
    {"Main", "MenuAbout", -1, &UiText::TxtMenuAbout},
    {"Main", "RandomSet", -1, &UiText::TxtMenuRandom},
    {"Main", "Frame1", -1, &UiText::TxtMainPowerFrame},
    {"Main", "Command3", -1, &UiText::TxtPowerOn},
    {"Main", "Command4", -1, &UiText::TxtPowerOff},
    {"Main", "Frame4", -1, &UiText::TxtMainModeFrame},
    {"Main", "Label3(0)", -1, &UiText::TxtMainSingle},
    {"Main", "Label3(1)", -1, &UiText::TxtMainGroup},
    {"Main", "Frame2", -1, &UiText::TxtMainSource},
    {"Main", "Label1(0)", -1, &UiText::TxtContrast},
    {"Main", "Label1(6)", -1, &UiText::TxtContrast},
    {"Main", "Label1(1)", -1, &UiText::TxtBrightness},
    {"Main", "Label1(7)", -1, &UiText::TxtBrightness},
    {"Main", "Label1(2)", -1, &UiText::TxtSaturation},
    {"Main", "Label1(3)", -1, &UiText::TxtHue},
    {"Main", "Label1(4)", -1, &UiText::TxtSharpness},
    {"Main", "Label1(5)", -1, &UiText::TxtNoiseReduction},
    {"Main", "Label1(8)", -1, &UiText::TxtClock},
    {"Main", "Label1(9)", -1, &UiText::TxtPhase},
    {"Main", "Label1(10)", -1, &UiText::TxtHorPos},
    {"Main", "Label1(11)", -1, &UiText::TxtVerPos},
    {"Main", "Label1(12)", -1, &UiText::TxtHor},
    {"Main", "Label1(13)", -1, &UiText::TxtHFrame},
    {"Main", "Label1(14)", -1, &UiText::TxtFrame},
    {"Main", "Label1(15)", -1, &UiText::TxtVer},
    {"Main", "Label1(16)", -1, &UiText::TxtVFrame},
    {"Main", "Label1(17)", -1, &UiText::TxtBackLight},
    {"Main", "Command6(0)", -1, &UiText::TxtPhaseAuto},
    {"Main", "Command6(1)", -1, &UiText::TxtColorAuto},
    {"Main", "Command6(2)", -1, &UiText::TxtAdcButton},
    {"Main", "Command6(3)", -1, &UiText::TxtPip},
    {"Main", "SSTab1", 2, &UiText::TxtPip},
    {"Main", "Command6(4)", -1, &UiText::TxtSubWindow},
    {"Main", "Command6(5)", -1, &UiText::TxtBorderColor},
    {"Main", "Command6(6)", -1, &UiText::TxtSize},
    {"Main", "Command6(7)", -1, &UiText::TxtSwap},
    {"Main", "Command6(8)", -1, &UiText::TxtWhiteButton},
    {"Main", "Command6(9)", -1, &UiText::TxtHDFit},
    {"Main", "Command6(10)", -1, &UiText::TxtFreeze},
    {"Main", "Command6(11)", -1, &UiText::TxtReset},
    {"Main", "SSTab1", 3, &UiText::TxtPublic},
    {"Main", "SSTab1", 4, &UiText::TxtSystemTab},
    {"Main", "", -1, &UiText::TxtMainTitle},
    {"Main", "MenuPassWordSet", -1, &UiText::TxtPasswordCaption},
    {"PassWord", "", -1, &UiText::TxtPasswordCaption},
    {"Main", "MenuColor", -1, &UiText::TxtColorSelect},
    {"Color", "", -1, &UiText::TxtColorSelect},
    {"ComSet", "", -1, &UiText::TxtComSet},
    {"ComSet", "Command1(0)", -1, &UiText::TxtComSet},
    {"ComSet", "Command1(1)", -1, &UiText::TxtComSet},
    {"ComSet", "Command1(2)", -1, &UiText::TxtComSet},
    {"ComSet", "Command1(3)", -1, &UiText::TxtComSet},
    {"ComSet", "Command1(4)", -1, &UiText::TxtComSet},
    {"ComSet", "Command1(5)", -1, &UiText::TxtComSet},
    {"ComSet", "Label1", -1, &UiText::TxtWallComSet},
    {"ComSet", "Check1(1)", -1, &UiText::TxtMatrixUseComOnly},
    {"ComSet", "Check1(2)", -1, &UiText::TxtAVMatrixUseComOnly},
    {"ComSet", "Check1(3)", -1, &UiText::TxtVGAMatrixUseComOnly},
    {"ComSet", "Check1(4)", -1, &UiText::TxtDVIMatrixUseComOnly},
    {"ComSet", "Check1(5)", -1, &UiText::TxtHDMIMatrixUseComOnly},
    {"ComSet", "Command2", -1, &UiText::TxtSave},
    {"Setting", "", -1, &UiText::TxtPortDialogCaption},
    {"Setting", "Label1", -1, &UiText::TxtComPort},
    {"Setting", "Label2", -1, &UiText::TxtBaud},
    {"Setting", "Label3", -1, &UiText::TxtParity},
    {"Setting", "Label4", -1, &UiText::TxtByteSize},
    {"Setting", "Label5", -1, &UiText::TxtStopBits},
    {"ADC", "", -1, &UiText::TxtAdcCaption},
    {"White", "", -1, &UiText::TxtWhiteCaption},
    {"ADC", "Frame1", -1, &UiText::TxtDrive},
    {"White", "Frame1", -1, &UiText::TxtDrive},
    {"ADC", "Frame2", -1, &UiText::TxtCutOff},
    {"White", "Frame2", -1, &UiText::TxtCutOff},
    {"ADC", "Label1(0)", -1, &UiText::TxtRed},
    {"ADC", "Label1(3)", -1, &UiText::TxtRed},
    {"White", "Label1(0)", -1, &UiText::TxtRed},
    {"White", "Label1(3)", -1, &UiText::TxtRed},
    {"ADC", "Label1(1)", -1, &UiText::TxtGreen},
    {"ADC", "Label1(4)", -1, &UiText::TxtGreen},
    {"White", "Label1(1)", -1, &UiText::TxtGreen},
    {"White", "Label1(4)", -1, &UiText::TxtGreen},
    {"ADC", "Label1(2)", -1, &UiText::TxtBlue},
    {"ADC", "Label1(5)", -1, &UiText::TxtBlue},
    {"White", "Label1(2)", -1, &UiText::TxtBlue},
    {"White", "Label1(5)", -1, &UiText::TxtBlue},
    {"Key", "", -1, &UiText::TxtKeyCaption},
    {"Key", "Command1(0)", -1, &UiText::TxtMute},
    {"Key", "Command1(1)", -1, &UiText::TxtKeySource},
    {"Key", "Command1(2)", -1, &UiText::TxtPower},
    {"IDctrl", "Command1(0)", -1, &UiText::TxtPower},
    {"Key", "Command1(3)", -1, &UiText::TxtPicMode},
    {"IDctrl", "Command1(7)", -1, &UiText::TxtPicMode},
    {"Key", "Command1(5)", -1, &UiText::TxtSoundMode},
    {"Key", "Command1(7)", -1, &UiText::TxtMenuButton},
    {"IDctrl", "Command1(6)", -1, &UiText::TxtMenuButton},
    {"Key", "Command1(9)", -1, &UiText::TxtINFO},
    {"Key", "Command1(21)", -1, &UiText::TxtHVLimitOff},
    {"Key", "Command1(22)", -1, &UiText::TxtHVLimitOn},
    {"Key", "Command1(23)", -1, &UiText::TxtTIME},
    {"IDctrl", "", -1, &UiText::TxtIdCaption},
    {"IDctrl", "Frame1", -1, &UiText::TxtIdModeSelect},
    {"IDctrl", "Option1", -1, &UiText::TxtIdSingle},
    {"IDctrl", "Option2", -1, &UiText::TxtIdGroup},
    {"IDctrl", "Command1(1)", -1, &UiText::TxtIdSource},
    {"Roaming", "", -1, &UiText::TxtRoamingControlWindow},
    {"Roaming", "Command3(0)", -1, &UiText::TxtRoamPip},
    {"Roaming", "Command3(1)", -1, &UiText::TxtRoamSwap},
    {"Roaming", "Command3(2)", -1, &UiText::TxtSubWindows},
    {"Roaming", "Command3(3)", -1, &UiText::TxtRoamOn},
    {"Roaming", "Command3(4)", -1, &UiText::TxtRoamOff},
    {"Roaming", "Label1(0)", -1, &UiText::TxtRoamHorPos},
    {"Roaming", "Label1(1)", -1, &UiText::TxtHorSize},
    {"Roaming", "Label1(2)", -1, &UiText::TxtRoamVerPos},
    {"Roaming", "Label1(3)", -1, &UiText::TxtVerSize},
    {"Num", "", -1, &UiText::TxtWallSizeCaption},
    {"Num", "Label1", -1, &UiText::TxtHorUnitSum},
    {"Num", "Label2", -1, &UiText::TxtVerUnitSum},
    {"Rename", "", -1, &UiText::TxtChangeTheTitle},
    {"Rename", "Label1", -1, &UiText::TxtPleaseInputTheTitle},
    {"About", "", -1, &UiText::TxtAboutCaption},
    {"About", "Label1", -1, &UiText::TxtAboutTitle},
    {"Color", "Check1", -1, &UiText::TxtUseCustomColor},
    {"RandomSetting", "", -1, &UiText::TxtRandomCaption},
    {"RandomSetting", "Label1", -1, &UiText::TxtAddressPower},
    {"RandomSetting", "Option1", -1, &UiText::TxtAddressOn},
    {"RandomSetting", "Option2", -1, &UiText::TxtAddressOff},
    {"RandomSetting", "Command1", -1, &UiText::TxtRandomGenerate},
    {"RandomSetting", "Command2", -1, &UiText::TxtRandomShow},
    {"RandomSetting", "Command3", -1, &UiText::TxtRandomExit},
    {"AddressSetting", "", -1, &UiText::TxtAddressSetting},
    {"AddressSetting", "Label1", -1, &UiText::TxtRandomNum1},
    {"AddressSetting", "Label2", -1, &UiText::TxtRandomNum2},
    {"AddressSetting", "Command1(0)", -1, &UiText::TxtAddressOk},
    {"AddressSetting", "Command1(1)", -1, &UiText::TxtAddressExit},
    {"PassWord", "Label1", -1, &UiText::TxtPleaseInputThePassword},
    {"PassWord", "Command1", -1, &UiText::TxtLogin},
    {"PassWord", "Command2", -1, &UiText::TxtLogout},
    {"PassWord", "Command3", -1, &UiText::TxtChangePassword},
    {"PassChange", "", -1, &UiText::TxtChangePassword},
    {"PassChange", "Label1", -1, &UiText::TxtInputTheOldPW},
    {"PassChange", "Label2", -1, &UiText::TxtInputTheNewPW},
    {"PassChange", "Label3", -1, &UiText::TxtInputTheNewPWAgain},
    {"Matrix", "", -1, &UiText::TxtMatrixCaption},
    {"Matrix", "SSTab1", 0, &UiText::TxtAvMatrix},
    {"Matrix", "SSTab1", 1, &UiText::TxtVgaMatrix},
    {"Matrix", "SSTab1", 2, &UiText::TxtDviMatrix},
    {"Matrix", "SSTab1", 3, &UiText::TxtHdmiMatrix},
    {"Matrix", "Label1", -1, &UiText::TxtBrand},
    {"Matrix", "Label9", -1, &UiText::TxtBrand},
    {"Matrix", "Label13", -1, &UiText::TxtBrand},
    {"Matrix", "Label15", -1, &UiText::TxtBrand},
    {"Matrix", "Label2", -1, &UiText::TxtInputTotal},
    {"Matrix", "Label8", -1, &UiText::TxtInputTotal},
    {"Matrix", "Label12", -1, &UiText::TxtInputTotal},
    {"Matrix", "Label16", -1, &UiText::TxtInputTotal},
    {"Matrix", "Label3", -1, &UiText::TxtAddress},
    {"Matrix", "Label10", -1, &UiText::TxtAddress},
    {"Matrix", "Label14", -1, &UiText::TxtAddress},
    {"Matrix", "Label17", -1, &UiText::TxtAddress},
    {"Matrix", "Label6", -1, &UiText::TxtCommDelay},
    {"Matrix", "Label7", -1, &UiText::TxtCommDelay},
    {"Matrix", "Label11", -1, &UiText::TxtCommDelay},
    {"Matrix", "Label18", -1, &UiText::TxtCommDelay},
    {"Matrix", "Command5(0)", -1, &UiText::TxtChangeInputName},
    {"Matrix", "Command5(1)", -1, &UiText::TxtChangeInputName},
    {"Matrix", "Command5(2)", -1, &UiText::TxtChangeInputName},
    {"Matrix", "Command5(3)", -1, &UiText::TxtChangeInputName},
    {"Matrix", "Frame1", -1, &UiText::TxtMatrixOutputConnection},
    {"Matrix", "Label4", -1, &UiText::TxtProcessorSource},
    {"Matrix", "Label5", -1, &UiText::TxtMatrixToProcessorConnections},
    {"Matrix", "Command1", -1, &UiText::TxtCancelAll},
    {"Matrix", "Command2", -1, &UiText::TxtOneToOne},
    {"MatrixIO", "", -1, &UiText::TxtMatrixOutputCaption},
    {"MatrixIO", "Label1", -1, &UiText::TxtMatrixOutputLabel},
    {"MatrixInName", "", -1, &UiText::TxtInputNameCaption},
    {"MatrixInName", "Command2", -1, &UiText::TxtClose},
    {"MatrixSource", "", -1, &UiText::TxtInputSource},
    {"MatrixSourcePIP", "", -1, &UiText::TxtInputSource},
    {"MatrixSource", "Label1", -1, &UiText::TxtMatrixSourceSource},
    {"MatrixSourcePIP", "Label1", -1, &UiText::TxtMatrixSourceSource},
    {"MatrixSource", "Label2", -1, &UiText::TxtMatrixInput},
    {"MatrixSourcePIP", "Label2", -1, &UiText::TxtMatrixInput},
    {"MatrixSource", "Check1", -1, &UiText::TxtWallDisable},
    {"MatrixSource", "Check2", -1, &UiText::TxtMatrixEnable},
    {"MatrixSourcePIP", "Check2", -1, &UiText::TxtMatrixEnable},
    {"Mode", "", -1, &UiText::TxtModeCaption},
    {"Mode", "Label1", -1, &UiText::TxtModeLabel},
    {"Mode", "Command1", -1, &UiText::TxtModeSave},
    {"Mode", "Command2", -1, &UiText::TxtApply},
    {"Setting", "Command1", -1, &UiText::TxtOk},
    {"Num", "Command1", -1, &UiText::TxtOk},
    {"Rename", "Command1(0)", -1, &UiText::TxtOk},
    {"PassChange", "Command1", -1, &UiText::TxtOk},
    {"Matrix", "Command3", -1, &UiText::TxtOk},
    {"MatrixIO", "Command1", -1, &UiText::TxtOk},
    {"MatrixInName", "Command1", -1, &UiText::TxtOk},
    {"MatrixSource", "Command1", -1, &UiText::TxtOk},
    {"MatrixSourcePIP", "Command1", -1, &UiText::TxtOk},
    {"ComSet", "Command3", -1, &UiText::TxtCancel},
    {"Setting", "Command2", -1, &UiText::TxtCancel},
    {"Num", "Command2", -1, &UiText::TxtCancel},
    {"Rename", "Command1(1)", -1, &UiText::TxtCancel},
    {"PassChange", "Command2", -1, &UiText::TxtCancel},
    {"Matrix", "Command4", -1, &UiText::TxtCancel},
    {"MatrixIO", "Command2", -1, &UiText::TxtCancel},
    {"MatrixSource", "Command2", -1, &UiText::TxtCancel},
    {"MatrixSourcePIP", "Command2", -1, &UiText::TxtCancel},
};

// Adds the reading and comparing of captions to the program fixture. Both helpers need a started
// program, so each test calls start() before using them.
class Captions : public ProgramFixture {
protected:
    // The text a place shows now, or why it cannot be read.
    QString captionAt(const CaptionPlace& place, std::string& problem)
    {
        // Windows are found whether or not they are visible. The tests never open one, so each
        // listed window has to exist after start-up alone.
        QWidget* w = window(place.window);
        if (!w) {
            // The reason travels separately from the text, because an empty result could also be a
            // caption that really is empty.
            problem = "window does not exist";
            return {};
        }
        // An empty control name asks for the title of the window itself.
        if (!*place.control)
            return w->windowTitle();
        // Menu items are actions and not widgets, so the search further down would never find
        // them. A name that is no menu item, such as "Command3", gives null here and goes on to
        // that search.
        if (QLatin1String(place.window) == QLatin1String("Main"))
            if (QAction* action = program->main()->menuAction(place.control))
                return action->text();
        // Looks through all levels below the window, as controls may sit inside frames or tab
        // pages. The full list is fetched instead of the first hit, so that a name used twice is
        // noticed.
        const QList<QWidget*> found = w->findChildren<QWidget*>(QLatin1String(place.control));
        // None and several are both problems. With two controls of one name it would be unclear
        // which of them the row means, and one could keep a wrong caption unseen.
        if (found.size() != 1) {
            problem = std::to_string(found.size()) + " controls of that name";
            return {};
        }
        QWidget* c = found.first();
        // A row with a tab number reads that tab's text. If the control turns out not to be a tab
        // control, no other kind is tried and the row ends in the problem text below.
        if (place.tab >= 0) {
            if (auto* tabs = qobject_cast<QTabWidget*>(c))
                return tabs->tabText(place.tab);
        } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            // The base class covers push buttons, check boxes and option buttons alike, so
            // Command, Check and Option names all end up here. The cast gives null for any other
            // kind, and the next one is tried.
            return button->text();
        } else if (auto* label = qobject_cast<QLabel*>(c)) {
            return label->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(c)) {
            // A group box keeps its caption as a title, so it needs a branch of its own.
            return frame->title();
        }
        // Names the actual class of the control, which tells whether the row is wrong or a new
        // kind of control needs a branch above.
        problem = std::string("no caption on a ") + c->metaObject()->className();
        return {};
    }

    // Compares all listed places with the given table. The language text is used only in failure
    // messages, to tell apart the two rounds of the test that changes language twice.
    void expectEveryCaption(const UiText& expected, const char* language)
    {
        // The checks inside do not stop the loop, so a single run reports each wrong caption and
        // not just the first.
        for (const CaptionPlace& place : kCaptionPlaces) {
            // Made anew for each place, because captionAt() writes to it only when something
            // fails. Kept outside the loop, one bad place would make all later ones look bad too.
            std::string problem;
            const QString shown = captionAt(place, problem);
            EXPECT_TRUE(problem.empty()) << place.window << "." << place.control << ": " << problem;
            // Picks the entry out of the expected table through the member pointer. For the row
            // with SSTab1, 2 and TxtPip, the text of the third tab is compared with
            // expected.TxtPip, and a failure names the window, the control and tab 2. A place that
            // could not be read gives an empty text and so usually fails here as well, after its
            // reason has been reported.
            EXPECT_EQ(shown, expected.*place.entry)
                << language << " " << place.window << "." << place.control << " tab " << place.tab;
        }
        // The captions no entry covers are the same in both languages.
        EXPECT_EQ(program->main()->menuAction("MenuChinese")->text(), QStringLiteral("中文"));
        // Each language item is named in its own language, so that users can find theirs whatever
        // is set at the moment.
        EXPECT_EQ(program->main()->menuAction("MenuEnglish")->text(), "English");
        auto* tabs = control<QTabWidget>("SSTab1");
        // The first two tabs carry signal names that are not translated. They complete the tab
        // control, as the list holds its tabs 2, 3 and 4.
        EXPECT_EQ(tabs->tabText(0), "VIDEO/S-VIDEO/YPbPr/HDMI");
        EXPECT_EQ(tabs->tabText(1), "VGA/DVI");
    }
};

// No config is written here, so this also shows that Chinese is the language when none is stored.
TEST_F(Captions, ChineseStartCaptionsEveryWindow)
{
    start();
    // The expected table comes from chineseText() and not from the program's own state, so an
    // entry that the program loaded wrongly would show up too.
    expectEveryCaption(chineseText(), "Chinese");
}

TEST_F(Captions, EnglishStartCaptionsEveryWindow)
{
    // Has to be written before start(), which is when the stored language is read and the windows
    // get their first captions.
    writeConfig("[Language Setting]\nLanguage=English\n");
    start();
    expectEveryCaption(englishText(), "English");
}

// Changes the language while the windows exist, first from English to Chinese and then back. A
// window that takes its captions only when it is created would pass the two start tests and fail
// here.
TEST_F(Captions, LanguageChangeRecaptionsEveryExistingWindow)
{
    writeConfig("[Language Setting]\nLanguage=English\n");
    // Starting in English matters: with a Chinese start, the captions would be right even if the
    // menu item did nothing.
    Main& main = start();
    // Runs the real menu item, so the whole path from the click to the new captions is covered in
    // this direction.
    main.menuAction("MenuChinese")->trigger();
    expectEveryCaption(chineseText(), "Chinese after the menu");

    // The other way round, as the English item would do it.
    LoadEnglishText(program->store, program->state.text);
    // Both steps are needed, and in this order. Loading only replaces the texts in the program's
    // state; this call then puts them on the windows. The other way round, the Chinese texts would
    // be applied once more.
    ApplyLanguageText(program->windows, program->state.text, program->state.settings);
    expectEveryCaption(englishText(), "English after a change");
}

} // namespace
} // namespace velmora::testing
