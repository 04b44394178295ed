#pragma once
// The developer panel, on the interface root above every panel: a hidden button (invisible, it
// still takes taps; the settings panel's music switch reveals it) opens switches for the
// frame-rate read-out, the log console and real adverts, a switch that hides the whole
// interface for clean shots of the shop, the camera's wide touch limits, the game speed, and
// cheats for money, diamonds, prestige and the task chain, and a wipe of the save.
//
// A cheat reads its number before it changes anything: a typo changes nothing and says so.
#include <memory>
#include <string>

#include "core/Records.h"
#include "platform/scene/Component.h"

namespace sw {
class Button;
class InputField;
class Slider;
class UiText;
}  // namespace sw

namespace Mirvane {

class LogConsole;

class UIGM : public sw::Component {
public:
    static constexpr int kLevel = 500;  // over the tutorial's overlays, under the frame rate
    static inline UIGM* Instance = nullptr;

    // Builds the panel ("Panels/UIGM.json") on the interface root.
    static UIGM* Create();

    sw::GameObject* btnGM = nullptr;
    sw::GameObject* objGMPanel = nullptr;
    sw::GameObject* Connect = nullptr;
    sw::GameObject* objLogTool = nullptr;
    sw::Slider* speed = nullptr;
    sw::UiText *txtSpeed = nullptr, *txtTips = nullptr, *txtTaskID = nullptr, *txtAds = nullptr,
               *txtHideUI = nullptr, *txtFPSSwitch = nullptr, *txtLogSwitch = nullptr;
    sw::InputField *Money = nullptr, *Diamond = nullptr, *Prestige = nullptr, *TaskID = nullptr;

    TestConfig* _config = nullptr;
    bool isShowFPS = false, isShowLog = false, isShowAds = false, isShowUI = true;
    bool _needLockCameraTouch = false;

    static std::string SwitchText(const std::string& label, bool on);

    void EnableGM(bool enable);
    void ShowGMPanel();
    void HideGMPanel();
    void OnFPSClick();
    void OnLogClick();
    void OnAdsClick();
    void OnShowUIClick();
    void SetBigSize();
    void ResetSize();
    void OnSpeedChange();
    // The cheats (GMCheats.cpp).
    void SetMoney();
    void SetDiamond();
    void SetPrestige();
    void SetTaskID();
    void ClearData();

    ~UIGM() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindWidgets();
    void Wire(const char* path, void (UIGM::*action)());
    void Tip(const std::string& text);
    std::string SpeedText() const;

    std::unique_ptr<LogConsole> console_;
};

}  // namespace Mirvane
