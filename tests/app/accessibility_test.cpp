#include "support/program_fixture.h"

#include <QAccessible>

namespace velmora::testing {
namespace {

using Accessibility = ProgramFixture;

TEST_F(Accessibility, ScreenReadersSeeEveryDialogAsADialog)
{
    start();
    for (std::string_view name : kWindowOrder) {
        if (name == "Main")
            continue;
        QWidget* w = program->windows.ensure(name)->widget();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->role(), QAccessible::Dialog) << name;
        EXPECT_EQ(face->text(QAccessible::Name), w->windowTitle()) << name;
    }
}

} // namespace
} // namespace velmora::testing
