#pragma once
// The start button floating at the lotto stage: green with "Start" while no draw runs (a tap
// opens a free draw with the standing share), grey with the time left while one runs.
#include <cstdint>

#include "core/Component_Ex.h"

namespace sw {
class Button;
class GameObject;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UILotto : public Component_Ex {
public:
    static constexpr const char* kActiveSprite = "Bt_zy_green";
    static constexpr const char* kInactiveSprite = "Img_zy_grey";

    sw::GameObject* rtStart = nullptr;
    sw::UiText* texLottoStageTime = nullptr;
    sw::UiImage* imgLottoStage = nullptr;
    sw::Button* bntLottoStage = nullptr;

    void InitLottoState();
    void OnLottoStage();

    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    uint64_t listener_ = 0;
};

}  // namespace Mirvane
