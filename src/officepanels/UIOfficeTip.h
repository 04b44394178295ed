#pragma once
// What an office does, in a few words: one of the tip's five texts, by office. Any touch closes
// it.
#include "core/Ids.h"
#include "core/UIBase.h"

namespace Mirvane {

class UIOfficeTipData : public sw::UiPanelData {
public:
    OfficeID o_ID = OfficeID::None;
};

class UIOfficeTip : public UIBase {
public:
    static constexpr int kTexts = 5;
    // Which text (0..4) an office shows: offices 1 to 4 their own, anything else the fifth.
    static int TextIndex(OfficeID id);

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
};

}  // namespace Mirvane
