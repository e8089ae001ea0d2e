#include "app/message_box_notifier.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <vector>

namespace velmora::testing {
namespace {

// The program with its real message boxes; each box that comes up is read and closed by its button.
class MessageBoxes : public ProgramFixture {
protected:
    struct Box {
        QString text;
        QStringList buttons;
        QMessageBox::Icon icon;
    };
    void SetUp() override
    {
        ProgramFixture::SetUp();
        program = std::make_unique<Program>(dir.path(), boxes, clock);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            Box seen{box->text(), {}, box->icon()};
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text();
            shown.push_back(seen);
            box->buttons().front()->click();
        });
        watch.start(5);
    }
    void TearDown() override
    {
        watch.stop();
        ProgramFixture::TearDown();
    }

    MessageBoxNotifier boxes;
    QTimer watch;
    std::vector<Box> shown;
};

TEST_F(MessageBoxes, TheButtonSpeaksTheInterfacesLanguageAlsoAfterAChange)
{
    writeConfig("[Language Setting]\r\nLanguage=English\r\n");
    Main& main = start(); // the wall port does not exist: the port message comes up at once
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, englishText().TxtMsgComError);
    EXPECT_EQ(shown[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(shown[0].icon, QMessageBox::NoIcon);

    main.menuAction("MenuChinese")->trigger();
    click(QStringLiteral("Command3")); // power on: the channel is not open
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, chineseText().TxtMsgComError);
    EXPECT_EQ(shown[1].buttons, QStringList{QStringLiteral("确定")});
}

TEST_F(MessageBoxes, ChineseFromTheStart)
{
    start();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, QStringList{QStringLiteral("确定")});
}

TEST_F(MessageBoxes, WithoutARunItSpeaksEnglish)
{
    program.reset(); // as before the program exists, when the password library fails
    boxes.showMessage(QStringLiteral("The password library could not be initialised."), QString());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, QStringList{QStringLiteral("OK")});
}

} // namespace
} // namespace velmora::testing
