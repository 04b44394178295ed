/*
 * Shows one of two help texts, picked by the data handed over on opening, and closes on a press of
 * the catcher button. OnInit finds the parts and wires that button once; OnOpen then makes the
 * choice, so it relies on those lookups.
 */
#include "lotto/UIPowerBallTip.h"

#include "core/UIManager.h"
#include "core/Util.h"
#include "lotto/PanelWidgets.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIPowerBallTip);

void UIPowerBallTip::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    texTop = FindNamed<sw::UiText>(panel, "texTop");
    texBottom = FindNamed<sw::UiText>(panel, "texBottom");
    Bg = FindTransform(panel, "Bg");
    // A press anywhere lands on the full-screen catcher above everything.
    if (auto* anywhere = FindNamed<sw::Button>(panel, "bntAnywhere"))
        anywhere->AddListener([this] { CloseOnce(); });
}

void UIPowerBallTip::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    // UIPowerBall passes true from bntTip1 and false from bntTip2; exactly one text is switched on
    // and the other off.
    const bool top = Data<UIPowerBallTipData>().top;
    if (texTop)
        texTop->gameObject().SetActive(top);
    if (texBottom)
        texBottom->gameObject().SetActive(!top);
    if (Bg)
        Util::DoScale(*Bg);
}

}  // namespace Mirvane
