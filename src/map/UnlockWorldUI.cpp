/*
 * Shows one purchase as a world-space button and carries it out when tapped. The pool calls
 * OnCreate, which finds the widgets and hooks the tap; Init then supplies price and action, and
 * OnRecycle strips both for the next use. In between, RefreshDataUI events re-test the player's
 * money, and the look changes only when the answer does. The widgets are optional: a template
 * lacking one simply doesn't show that part.
 */
#include "map/UnlockWorldUI.h"

#include "ads/BonusPanels.h"
#include "core/AtlasManager.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/IconTool.h"
#include "core/NumberFormat.h"
#include "core/UiBindings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "world/CameraManager.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UnlockWorldUI);

namespace {

template <class T>
T* FindIn(const sw::GameObject& root, std::string_view name) {
    sw::Transform* t = root.transform().Find(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// The coin and the lock take their pictures from the main atlas; where the atlases are not
// loaded (the tests) they keep the template's colours.
void Dress(sw::UiImage* image, std::string_view sprite) {
    if (!image || !AtlasManager::HasInstance())
        return;
    // The icon is set only if the main atlas is in the list; white then shows the sprite in its
    // own colours instead of tinted by the template.
    for (const AtlasData& a : AtlasManager::Instance().AtlasDatas)
        if (a.Type == AtlasType::MainUIAtlas) {
            SetIcon(*image, AtlasType::MainUIAtlas, sprite);
            image->SetColor(sw::Color::White());
            return;
        }
}

constexpr float kBreatheScale = 1.06f;
constexpr float kBreatheSeconds = 0.7f;

}  // namespace

// The widgets belong to the object and outlast recycling, so a reused button skips the search.
void UnlockWorldUI::Bind() {
    if (bound_)
        return;
    bound_ = true;
    texPrice = FindIn<sw::UiText>(gameObject(), "texPrice");
    imgUnlocked = FindIn<sw::UiImage>(gameObject(), "imgUnlocked");
    bntUnlocked = FindIn<sw::Button>(gameObject(), "bntUnlocked");
    canvas = gameObject().GetComponent<sw::Canvas>();
    if (canvas)
        canvas->SetMode(sw::CanvasMode::World);  // drawn at the building, under the panels
    Dress(FindIn<sw::UiImage>(gameObject(), "imgCoin"), coinSprite);
    Dress(FindIn<sw::UiImage>(gameObject(), "imgLock"), lockSprite);
}

// The listener added here is paired with the removal in OnRecycle; without that pairing a reused
// button would run UnlockDevice twice for one tap.
void UnlockWorldUI::OnCreate(const std::string& poolName) {
    PoolObj::OnCreate(poolName);
    Bind();
    if (CameraManager::HasInstance())
        CameraManager::Instance().LookAtCamera(transform());
    if (bntUnlocked)
        listener_ = bntUnlocked->AddListener([this] { UnlockDevice(); });
}

void UnlockWorldUI::OnRecycle() {
    if (bntUnlocked)
        bntUnlocked->RemoveAllListeners();
    listener_ = 0;
    // Destroys the stored purchase along with whatever it captured, which is why UnlockDevice
    // calls a copy.
    data = {};
    breathe_.Kill();
}

void UnlockWorldUI::Init(UnlockData unlock) {
    data = std::move(unlock);
    if (texPrice)
        texPrice->SetText(NumberFormat::Num2String(data.unlockPrice));
    // Sets the flag and draws unconditionally. Going through RefreshUI would draw nothing whenever
    // the flag left by the previous use happened to match.
    enoughMoney = DataManager::Instance().Money() >= data.unlockPrice;
    ShowAffordable();
}

void UnlockWorldUI::Init(std::function<void()> action) {
    Init(UnlockData::Free(std::move(action)));
    if (texPrice)
        texPrice->SetText("0");
}

void UnlockWorldUI::ShowAffordable() {
    if (bntUnlocked) {
        // The old tween must stop before the scale is reset, or it would overwrite it. Without the
        // reset, a button caught at 1.04 would start its next swell from there instead of from 1.
        breathe_.Kill();
        sw::Transform& face = bntUnlocked->transform();
        face.SetLocalScale(sw::Vector3::One());
        // Grows to 1.06 in 0.7 seconds and shrinks back in another 0.7, until killed.
        if (enoughMoney)
            breathe_ = sw::tween::DOScale(face, kBreatheScale, kBreatheSeconds)
                           .SetEase(sw::tween::Ease::InOutSine)
                           .SetLoops(-1, sw::tween::LoopType::Yoyo)
                           .SetLink(this);
    }
    if (!imgUnlocked)
        return;
    SetIcon(*imgUnlocked, AtlasType::MainUIAtlas, enoughMoney ? enoughSprite : unEnoughSprite);
    imgUnlocked->SetNativeSize();
    if (imgUnlocked->sprite())
        imgUnlocked->SetColor(sw::Color::White());  // the template's stand-in colour goes
}

// With a price of 500, going from 300 to 400 changes nothing; reaching 500 turns the button green,
// since equal money is enough.
void UnlockWorldUI::RefreshUI() {
    bool enough = DataManager::Instance().Money() >= data.unlockPrice;
    if (enough == enoughMoney)
        return;
    enoughMoney = enough;
    ShowAffordable();
}

void UnlockWorldUI::UnlockDevice() {
    AudioManager::Instance().PlaySound("YX_button");
    // Asks for the money afresh, as enoughMoney is only as recent as the last refresh. Nothing is
    // deducted here: paying is left to UnlockEvent.
    if (DataManager::Instance().Money() >= data.unlockPrice) {
        if (data.UnlockEvent) {
            auto purchase = data.UnlockEvent;  // the purchase may recycle this button
            purchase();
        }
    } else {
        OpenVipBonusPanel();
    }
}

void UnlockWorldUI::DoEvent(EventID eventID, const EventArgs& param) {
    PoolObj::DoEvent(eventID, param);
    if (eventID == EventID::RefreshDataUI)
        RefreshUI();
}

}  // namespace Mirvane
