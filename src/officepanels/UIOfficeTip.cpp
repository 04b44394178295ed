/*
 * Shows one of several texts already laid out in the panel and hides the rest. The opener passes
 * the office in UIOfficeTipData; OnOpen turns it into an index, switches the texts to match and
 * scales the box in.
 */
#include "officepanels/UIOfficeTip.h"

#include <string>

#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIOfficeTip);

int UIOfficeTip::TextIndex(OfficeID id) {
    switch (id) {
        case OfficeID::Office_1:
            return 0;
        case OfficeID::Office_2:
            return 1;
        case OfficeID::Office_3:
            return 2;
        case OfficeID::Office_4:
            return 3;
        default:
            return 4;
    }
}

void UIOfficeTip::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    // The whole screen is one button: any touch closes the tip.
    if (auto* anywhere = sw::FindWidget<sw::Button>(gameObject(), "Mask"))
        anywhere->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

void UIOfficeTip::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    const int shown = TextIndex(Data<UIOfficeTipData>().o_ID);
    // Text names count from 1 and the index from 0: Office_2 gives index 1, so Text2 is switched
    // on and the others off.
    for (int i = 0; i < kTexts; ++i)
        if (sw::Transform* text = transform().Find("Bg/Text" + std::to_string(i + 1)))
            text->gameObject().SetActive(i == shown);
    if (sw::Transform* bg = transform().Find("Bg"))
        Util::DoScale(*bg);
}

}  // namespace Mirvane
