/*
 * Checks the small helpers that tie widgets to game state: greying a button with or without its
 * child images, and showing a text key in the current language. Each test builds its widgets in an
 * empty world.
 */
#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "core/UiBindings.h"
#include "platform/scene/World.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Mirvane {
namespace {

TEST(UiBindings, ButtonsGreyWithOrWithoutTheirChildren) {
    sw::World world;
    sw::GameObject* button = world.CreateGameObject("BtnBuy");
    auto* face = button->AddComponent<sw::UiImage>();
    auto* icon = world.CreateGameObject("Icon", &button->transform())->AddComponent<sw::UiImage>();
    // The flag decides whether children are included: with false only the button's own image turns
    // grey, with true the icon does too.
    SetGray(*button, false);
    EXPECT_TRUE(face->grey());
    EXPECT_FALSE(icon->grey());
    SetGray(*button, true);
    EXPECT_TRUE(icon->grey());
    Reset(*button, true);
    EXPECT_FALSE(face->grey());
    EXPECT_FALSE(icon->grey());
}

TEST(UiBindings, TextKeysShowInTheCurrentLanguage) {
    sw::World world;
    InstallUiBindings();
    auto* text = world.CreateGameObject("Title")->AddComponent<sw::UiText>();
    sw::LogCapture log;
    text->SetKey("不能越级解锁");  // not in this empty table: the key shows as itself, and it logs
    EXPECT_EQ(text->text(), "不能越级解锁");
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "不能越级解锁"));
}

}  // namespace
}  // namespace Mirvane
