/*
 * Drives a text field only through queued text, keys and taps, then checks what it shows, what it
 * submits and who receives the input. Each helper pushes its events and steps once, so the
 * assertions after it see the field already updated. A tap gives the field focus; until then, and
 * after focus is lost, typed text reaches the world listeners instead. The submit listener set up
 * by the fixture collects every submitted line for the tests to compare.
 */
#include <string>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/ui/WidgetFixture.h"

namespace sw::test {
namespace {

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* box = Panel("Cheat", {600, 100}, {0, 300});
        text_ = Widget("Text", {560, 80}, {}, &box->transform())->AddComponent<UiText>();
        placeholder_ =
            Widget("Placeholder", {560, 80}, {}, &box->transform())->AddComponent<UiText>();
        placeholder_->SetText("Type a command");
        field_ = box->AddComponent<InputField>();
        field_->SetTextComponent(text_);
        field_->SetPlaceholder(placeholder_);
        field_->AddSubmitListener([this](const std::string& s) { submitted_.push_back(s); });
        elsewhere_ = Panel("Elsewhere", {300, 300}, {0, -500});
    }
    void Type(std::string_view s) {
        Input::Instance().PushText(std::string(s));
        Step();
    }
    // Inside the class this method's name hides the enum, so the parameter has to say sw::Key;
    // Key::Backspace in the tests still works because a name before :: is looked up as a type or
    // namespace. Press and release arrive in the same step.
    void Key(sw::Key k) {
        Input::Instance().PushKey(k, true);
        Input::Instance().PushKey(k, false);
        Step();
    }

    InputField* field_ = nullptr;
    UiText *text_ = nullptr, *placeholder_ = nullptr;
    GameObject* elsewhere_ = nullptr;
    std::vector<std::string> submitted_;
};

TEST_F(InputFieldTest, TypingAndBackspaceWorkInWholeCodePointsUpToTheLimit) {
    struct Case {
        const char* name;
        int limit;
        std::vector<std::string> typed;  // "\b" presses Backspace
        std::string shown;
    };
    // With limit 3, "刮刮" leaves room for one more, so 乐 goes in and 卡 is dropped, although the
    // text is then 9 bytes long. With limit 2, "c" is dropped, Backspace removes "b", and "d"
    // takes the free place.
    const Case cases[] = {
        {"latin and Chinese", 0, {"ab", "刮刮乐"}, "ab刮刮乐"},
        {"backspace takes one Chinese character", 0, {"ab刮刮乐", "\b"}, "ab刮刮"},
        {"backspace takes a whole emoji", 0, {"x💰", "\b"}, "x"},
        {"backspace on empty", 0, {"\b", "\b"}, ""},
        {"the limit stops typing", 4, {"12345"}, "1234"},
        {"the limit counts characters, not bytes", 3, {"刮刮", "乐卡"}, "刮刮乐"},
        {"room again after a backspace", 2, {"ab", "c", "\b", "d"}, "ad"},
        {"one line: no tabs or newlines", 0, {"a\tb\nc"}, "abc"},
        {"tags stay text", 0, {"<color=red>x"}, "<color=red>x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one field, so text left by the previous case must go before the new
        // limit and typing are tried.
        field_->SetText("");
        field_->SetCharacterLimit(c.limit);
        Tap(Center(field_->gameObject()));
        ASSERT_TRUE(field_->focused());
        for (const std::string& t : c.typed)
            t == "\b" ? Key(Key::Backspace) : Type(t);
        EXPECT_EQ(field_->text(), c.shown);
        EXPECT_EQ(text_->text(), c.shown);
        EXPECT_EQ(placeholder_->enabled(), c.shown.empty());
        // Drops the focus, so the next case has to gain it by its own tap.
        Key(Key::Escape);
    }
}

TEST_F(InputFieldTest, ATapFocusesItAndEnterEscapeOrATapElsewhereLetsGo) {
    std::vector<std::string> worldText;
    int worldKeys = 0, backs = 0;
    Input& input = Input::Instance();
    auto t = input.AddTextListener(InputLayer::World, [&](std::string_view s) {
        worldText.emplace_back(s);
        return true;
    });
    auto k = input.AddKeyListener(InputLayer::World, [&](const KeyEvent& e) {
        worldKeys += e.down;  // shortcuts act on the press
        return true;
    });
    auto b = input.AddBackListener(InputLayer::World, [&] { return ++backs; });

    Type("x");
    EXPECT_EQ(field_->text(), "") << "not focused yet";
    EXPECT_EQ(worldText, std::vector<std::string>{"x"});

    Tap(Center(field_->gameObject()));
    EXPECT_TRUE(field_->focused());
    EXPECT_TRUE(input.textInputWanted());
    Type("gold");
    Key(Key::A);  // a game shortcut key while typing
    Key(Key::Enter);
    EXPECT_EQ(submitted_, std::vector<std::string>{"gold"});
    EXPECT_FALSE(field_->focused());
    EXPECT_FALSE(input.textInputWanted());
    EXPECT_EQ(worldKeys, 0) << "typing keys are the field's";

    Tap(Center(field_->gameObject()));
    Key(Key::Escape);
    EXPECT_FALSE(field_->focused());
    EXPECT_EQ(backs, 0) << "Escape only left the field";
    // Still the one entry from Enter: leaving by Escape submits nothing.
    EXPECT_EQ(submitted_.size(), 1u);

    Tap(Center(field_->gameObject()));
    Tap(Center(*elsewhere_));
    EXPECT_FALSE(field_->focused());
    EXPECT_FALSE(input.textInputWanted());
    Type("y");
    // The submitted text stays in the field through Enter, Escape and the tap elsewhere.
    EXPECT_EQ(field_->text(), "gold");
    EXPECT_EQ(worldText.back(), "y");
}

}  // namespace
}  // namespace sw::test
