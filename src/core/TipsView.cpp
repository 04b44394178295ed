#include "core/TipsView.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Mirvane {
namespace {

constexpr float kToastWidth = 820, kToastHeight = 116;  // the widest, and one line's height
constexpr float kToastMinWidth = 360;
constexpr float kToastPadY = 28;                 // above and below the lines when there are several
constexpr float kTextSize = 40;                  // body text
constexpr float kTextPadX = 56, kTextPadY = 12;  // inside the toast's rounded ends
const sw::Color kToastFallback{0.17f, 0.12f, 0.24f, 0.82f};  // the toast's own dark, unskinned

template <class T>
T& Ensure(sw::GameObject& o) {
    if (T* found = o.GetComponent<T>())
        return *found;
    return *o.AddComponent<T>();
}

sw::GameObject& Child(sw::GameObject& parent, std::string name) {
    return *parent.world().CreateGameObject(std::move(name), &parent.transform());
}

sw::GameObject& Toast(sw::GameObject& parent) {
    sw::GameObject& body = Child(parent, "TipBody");
    body.AddComponent<sw::RectTransform>()->SetSizeDelta({kToastWidth, kToastHeight});
    auto& image = *body.AddComponent<sw::UiImage>();
    image.SetRaycastTarget(false);
    image.SetType(sw::ImageType::Sliced);
    if (!image.SetSprite("CommonAtlas", "Img_ty_toast"))
        image.SetColor(kToastFallback);  // no atlas (a bare data folder): the same dark plate
    return body;
}

sw::UiText& Message(sw::GameObject& body) {
    sw::GameObject& textObject = Child(body, "TxtMsg");
    auto& rect = *textObject.AddComponent<sw::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-2 * kTextPadX, -2 * kTextPadY});
    auto& text = *textObject.AddComponent<sw::UiText>();
    text.SetRaycastTarget(false);
    text.SetFontSize(kTextSize);
    text.SetColor(sw::Color::White());
    text.SetAlignment(sw::HAlign::Center, sw::VAlign::Middle);
    text.SetWrap(true);
    return text;
}

}  // namespace

TipsViewParts BuildTipsView(sw::GameObject& root) {
    TipsViewParts parts;
    Ensure<sw::RectTransform>(root).SetAnchors({0, 0}, {1, 1});
    auto& canvas = Ensure<sw::Canvas>(root);
    canvas.SetMode(sw::CanvasMode::Screen);
    canvas.SetLevel(kTipsCanvasLevel);
    parts.fade = &Ensure<sw::FadeGroup>(root);
    parts.fade->SetBlocksRaycasts(false);
    parts.fade->SetInteractable(false);
    // The body animates from local (0, 0), so it rests where its holder is.
    sw::GameObject& place = Child(root, "TipPlace");
    auto& placeRect = *place.AddComponent<sw::RectTransform>();
    placeRect.SetSizeDelta({0, 0});
    placeRect.SetAnchoredPosition({0, kTipsRestHeight});
    sw::GameObject& body = Toast(place);
    parts.body = &body.transform();
    parts.text = &Message(body);
    return parts;
}

void FitToast(const TipsViewParts& parts, std::string_view message) {
    sw::FontLibrary& fonts = sw::FontLibrary::Instance();
    if (!fonts.ok())
        return;  // no font to measure with (nothing is drawn either): the toast keeps its size
    sw::TextStyle style;
    style.pixelSize = static_cast<int>(kTextSize);
    style.wrap = true;
    float widest = kToastWidth - 2 * kTextPadX;
    sw::TextLayoutResult laid = sw::LayoutText(message, style, {0, 0, widest, 1e4f}, fonts);
    auto* rect = parts.body->gameObject().GetComponent<sw::RectTransform>();
    rect->SetSizeDelta({std::clamp(laid.size.x + 2 * kTextPadX, kToastMinWidth, kToastWidth),
                        std::max(kToastHeight, laid.size.y + 2 * kToastPadY)});
}

}  // namespace Mirvane
