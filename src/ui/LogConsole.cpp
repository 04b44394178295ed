/*
 * Keeps a short history of the log and draws it as text lines. Collect moves entries from the
 * capture into lines_, oldest at the front, and Draw maps them in reverse onto line objects that
 * are made once and reused. Collect has to run before Draw for new entries to show.
 */
#include "ui/LogConsole.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"

namespace Mirvane {
namespace {

sw::Color ColorOf(sw::LogLevel level) {
    switch (level) {
        case sw::LogLevel::Error:
            return {1, 0.45f, 0.4f, 1};
        case sw::LogLevel::Warning:
            return {1, 0.85f, 0.3f, 1};
        default:
            return {0.92f, 0.92f, 0.92f, 1};
    }
}

sw::UiText& LineAt(sw::Transform& content, size_t i) {
    const std::string name = "Line" + std::to_string(i);
    // Lines are found again by name, so a redraw only changes their text and colour.
    if (sw::Transform* t = content.Find(name))
        return *t->gameObject().GetComponent<sw::UiText>();
    sw::GameObject* line = content.gameObject().world().CreateGameObject(name, &content);
    auto* rect = line->AddComponent<sw::RectTransform>();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({-24, LogConsole::kLineHeight});
    rect->SetAnchoredPosition({0, -static_cast<float>(i) * LogConsole::kLineHeight - 8});
    auto* text = line->AddComponent<sw::UiText>();
    text->SetFontSize(26);
    text->SetAlignment(sw::HAlign::Left, sw::VAlign::Middle);
    text->SetWrap(false);
    return *text;
}

}  // namespace

LogConsole::LogConsole() : capture_(std::make_unique<sw::LogCapture>()) {}
LogConsole::~LogConsole() = default;

bool LogConsole::Collect() {
    if (capture_->Entries().empty())
        return false;
    for (const sw::LogEntry& e : capture_->Entries()) {
        lines_.push_back(e);
        // Drops the oldest, so lines_ never exceeds kLines. It never shrinks between calls either,
        // so Draw has no leftover lines to hide.
        if (lines_.size() > kLines)
            lines_.pop_front();
    }
    // Emptied once copied, or the next call would add the same entries again.
    capture_->Clear();
    return true;
}

void LogConsole::Draw(sw::Transform& content) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        sw::UiText& text = LineAt(content, i);
        // Index 0 takes the last entry, the newest.
        const sw::LogEntry& entry = lines_[lines_.size() - 1 - i];
        text.SetText(entry.message);
        text.SetColor(ColorOf(entry.level));
    }
    if (auto* rect = content.gameObject().GetComponent<sw::RectTransform>()) {
        // The 16 leaves 8 above and below the lines; 60 lines make 2056.
        const float height = static_cast<float>(lines_.size()) * kLineHeight + 16;
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
}

}  // namespace Mirvane
