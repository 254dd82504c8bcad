/*
 * Drives a small form of a switch, a row left out and a number with a unit, and checks what
 * reaches the workspace. The number's row is enabled by the same bit that the switch stores, so
 * the switch has to be on before a time can be typed.
 */
#include "controls/Form.h"

#include "support/FormDriver.h"
#include "support/ScriptedDesktop.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

FormColumns SampleRows() {
    const Condition isOn = [](const RadioData& data) { return Bit(0).Get(data.CommonSection.TotTimes) != 0; };
    const FormGroup group(
        "Lamp",
        {ListRow("Switch", CommonSetting(&CCommonSection::TotTimes, Bit(0)), OffOn()),
         ListRow("Absent", CommonSetting(&CCommonSection::TotTimes), OffOn()).OnlyIf(false),
         EditRow("Time", NumberEdit(CommonSetting(&CCommonSection::UserLedOnTime), 500, 10, "ms")).EnabledWhile(isOn)});
    return {{group}};
}

TEST(Form, EnablesARowAndRefusesANumberOutsideItsLimits) {
    ScriptedDesktop desktop;
    Workspace workspace(desktop);
    workspace.Adjust().CommonSection.TotTimes = 0;
    Form form(workspace, SampleRows());
    const FormDriver user(form);
    EXPECT_FALSE(user.Has("Lamp/Absent"));
    EXPECT_FALSE(user.IsEnabled("Lamp/Time"));

    user.Pick("Lamp/Switch", "on");
    user.Type("Lamp/Time", "495");
    // Stored in units of 10 ms, rounded: 495 becomes 50, which shows as 500ms. 501 is over the
    // limit, so the message comes and that text returns.
    EXPECT_EQ(workspace.Data().CommonSection.UserLedOnTime, 50);
    user.Type("Lamp/Time", "501");
    EXPECT_EQ(user.Text("Lamp/Time"), "500ms");
    EXPECT_EQ(desktop.Messages, QStringList{"Please enter a value from 0 to 500ms."});
}

TEST(Form, StoresNothingForTheWheelOrWhenDestroyedInTheMiddleOfAnEntry) {
    ScriptedDesktop desktop;
    Workspace workspace(desktop);
    // On, so that the time can be edited; Adjust itself does not mark the data as modified.
    workspace.Adjust().CommonSection.TotTimes = 1;
    {
        Form form(workspace, SampleRows());
        const FormDriver user(form);
        QWheelEvent wheel({}, {}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&user.Cell("Lamp/Switch"), &wheel);
        user.Cell("Lamp/Time").setFocus();
        // The scope ends with the entry unfinished, and the form must drop it, not store it.
        QTest::keyClicks(&user.Cell("Lamp/Time"), "20");
    }
    EXPECT_FALSE(workspace.DataModified());
}

} // namespace
} // namespace tl58
