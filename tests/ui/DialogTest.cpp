// The tutorial's speech bubble: typing on real time, and the taps that complete a line and ask
// for the next.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "core/LocalizationManager.h"
#include "platform/ui/UiText.h"
#include "ui/UIDialog.h"

namespace Mirvane::test {
namespace {

struct Dialog : ShellWorld {
    UIDialog* dialog = nullptr;
    sw::UiText* line = nullptr;
    void Open(const char* key) {
        dialog = ui().OpenUI<UIDialog>(UILevel::Canvas, std::make_shared<UIDialogData>(key));
        ASSERT_NE(dialog, nullptr);
        sw::Transform* t = dialog->transform().Find("Dialog/txtMsg");
        ASSERT_NE(t, nullptr);
        line = t->gameObject().GetComponent<sw::UiText>();
    }
    // Anywhere on the screen: the bubble listens to every press.
    void TapScreen() { TapAt({540, 400}); }
};

TEST_F(Dialog, AFirstTapCompletesTheTypingLineAndTheNextAsksForTheNext) {
    Open("Guide_Newbie_1");
    StepSeconds(0.3);  // the bubble has faded in and the line is typing
    ASSERT_FALSE(dialog->IsComplete);
    ASSERT_LT(line->visibleCharacters(), line->characterCount());
    TapScreen();
    EXPECT_TRUE(dialog->IsComplete);
    EXPECT_FALSE(dialog->CanNext);
    EXPECT_EQ(line->visibleText(), AsLocalization("Guide_Newbie_1"));
    TapScreen();
    EXPECT_TRUE(dialog->CanNext);

    dialog->ShowMsg("Guide_Newbie_2");  // the tutorial moves on
    EXPECT_FALSE(dialog->CanNext);
    EXPECT_FALSE(dialog->IsComplete);
    EXPECT_EQ(line->visibleText(), "");
}

// The line types over Speed seconds of real time, at any game speed; a tap on a line that has
// finished by itself (the last line: no key follows) still asks for the next.
TEST_F(Dialog, ALineTypesOnRealTimeAndATapOnTheCompletedLastLineSetsCanNext) {
    world.time().SetTimeScale(0.1f);
    Open("Guide_Newbie_1");
    StepSeconds(0.2 + 1.0);
    EXPECT_FALSE(dialog->IsComplete);
    EXPECT_GT(line->visibleCharacters(), line->characterCount() / 4);
    StepSeconds(1.1);
    EXPECT_TRUE(dialog->IsComplete);
    EXPECT_EQ(line->visibleText(), AsLocalization("Guide_Newbie_1"));
    EXPECT_FALSE(dialog->CanNext);
    TapScreen();
    EXPECT_TRUE(dialog->CanNext);
}

}  // namespace
}  // namespace Mirvane::test
