/*
 * Keeps the stage's button in step with the draw: the state is read once at the start and again on
 * each LottoStateChange, while the countdown text is rewritten every frame it is visible. A tap
 * either opens a draw or leads to the panel where the last share is collected. The new look then
 * comes back through the event that opening sends.
 */
#include "lotto/UILotto.h"

#include "core/AtlasManager.h"
#include "core/NumberFormat.h"
#include "core/UiBindings.h"
#include "lotto/LottoStageManager.h"
#include "lotto/PanelWidgets.h"
#include "map/MapPanels.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "world/CameraManager.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UILotto);

namespace {

bool MainAtlasLoaded() {
    if (!AtlasManager::HasInstance())
        return false;
    for (const AtlasData& a : AtlasManager::Instance().AtlasDatas)
        if (a.Type == AtlasType::MainUIAtlas)
            return true;
    return false;
}

}  // namespace

void UILotto::Start() {
    const sw::GameObject& root = gameObject();
    rtStart = FindObject(root, "rtStart");
    texLottoStageTime = FindNamed<sw::UiText>(root, "texLottoStageTime");
    imgLottoStage = FindNamed<sw::UiImage>(root, "imgLottoStage");
    bntLottoStage = FindNamed<sw::Button>(root, "bntLottoStage");
    if (auto* canvas = root.GetComponent<sw::Canvas>())
        canvas->SetMode(sw::CanvasMode::World);
    if (CameraManager::HasInstance())
        CameraManager::Instance().LookAtCamera(transform());
    if (bntLottoStage)
        listener_ = bntLottoStage->AddListener([this] { OnLottoStage(); });
    // A draw resumed from the save sends no LottoStateChange, so the state has to be read here as
    // well.
    InitLottoState();
}

void UILotto::OnDestroy() {
    if (bntLottoStage && listener_)
        bntLottoStage->RemoveListener(listener_);
    listener_ = 0;
}

void UILotto::DoEvent(EventID eventID, const EventArgs& param) {
    Component_Ex::DoEvent(eventID, param);
    if (eventID == EventID::LottoStateChange)
        InitLottoState();
}

void UILotto::InitLottoState() {
    const bool running =
        LottoStageManager::HasInstance() && LottoStageManager::Instance().IsLottoStageing();
    if (rtStart)
        rtStart->SetActive(!running);
    if (texLottoStageTime)
        texLottoStageTime->gameObject().SetActive(running);
    // Without the main atlas the image keeps its present sprite until a later call.
    if (imgLottoStage && MainAtlasLoaded()) {
        SetIcon(*imgLottoStage, AtlasType::MainUIAtlas, running ? kInactiveSprite : kActiveSprite);
        // The size is taken anew after each swap, since the two sprites need not have the same
        // dimensions.
        imgLottoStage->SetNativeSize();
        if (imgLottoStage->sprite())
            imgLottoStage->SetColor(sw::Color::White());
    }
}

// The time left over the grey button, so the stage tells how long the draw still sells.
void UILotto::Update() {
    // InitLottoState shows this text only during a draw, so its active flag doubles as the test
    // for a running one.
    if (!texLottoStageTime || !texLottoStageTime->gameObject().activeSelf() ||
        !LottoStageManager::HasInstance())
        return;
    // The cast drops the fraction: 59.9 seconds left are shown as 59.
    texLottoStageTime->SetText(NumberFormat::Second2Times_1(
        static_cast<int>(LottoStageManager::Instance().RemianLottoTime)));
}

void UILotto::OnLottoStage() {
    LottoStageManager& stage = LottoStageManager::Instance();
    if (stage.IsLottoStageing()) {
        sw::log::Info("乐透台已经开启了");
        return;
    }
    // A finished draw's share still waits: a new draw would sell over it, so collect first.
    if (stage.CanAcceptPrize()) {
        OpenPowerBallPanel();
        return;
    }
    stage.OpenLottoStage();
}

}  // namespace Mirvane
