/*
 * Runs the developer panel: a set of switches whose state lives in the isShow flags, with labels
 * rewritten from those flags. Awake finds and wires the widgets, then applies the start-up
 * switches from TestConfig through the same click handlers the buttons use. Opening the panel
 * suspends the camera's touch and closing it gives the touch back. Update feeds the log console
 * while the component lives. Widgets the template lacks stay null, so the handlers test them
 * before use.
 */
#include "ui/UIGM.h"

#include <cmath>
#include <cstdio>

#include "core/CameraTouch.h"
#include "core/ConfigManager.h"
#include "core/UIManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FrameRateDisplay.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PanelHost.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiText.h"
#include "ui/LogConsole.h"
#include "world/CameraManager.h"

namespace Mirvane {

UIGM* UIGM::Create() {
    // Built under the interface root; the answer is null when the template gives no object.
    sw::GameObject* object = sw::Panels::Instantiate("UIGM", &UIManager::Instance().GetUIRoot());
    return object ? object->AddComponent<UIGM>() : nullptr;
}

// Defined here, where LogConsole is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
UIGM::~UIGM() = default;

std::string UIGM::SwitchText(const std::string& label, bool on) {
    // The state follows the label in brackets, green for on and red for off: "FPS" switched on
    // reads FPS(ON).
    return label + (on ? "(<color=green>ON</color>)" : "(<color=red>OFF</color>)");
}

void UIGM::Awake() {
    Instance = this;
    console_ = std::make_unique<LogConsole>();
    // Comes before everything below, which works on the pointers it fills in.
    FindWidgets();
    if (objGMPanel)
        objGMPanel->SetActive(false);
    _config = ConfigManager::Instance().GetConfig<TestConfig>();
    // Without a config both switches count as off. When this is true, _config is known not to be
    // null, which the block below relies on.
    const bool showTestButton = _config && _config->ShowTestButton;
    isShowAds = _config && _config->AdOpen;
    EnableGM(showTestButton);
    if (showTestButton) {
        // The click handlers toggle, so they serve as "switch on" here only because isShowFPS and
        // isShowLog start false.
        if (_config->ShowFPS)
            OnFPSClick();
        if (_config->ShowConsole)
            OnLogClick();
    }
    if (btnGM)
        if (auto* fade = btnGM->GetComponent<sw::FadeGroup>())
            fade->SetAlpha(0);  // invisible, and still takes taps
}

void UIGM::OnDestroy() {
    // A newer panel may have taken Instance over; it must not be cleared by the old one going.
    if (Instance == this)
        Instance = nullptr;
}

void UIGM::FindWidgets() {
    // Paths are relative to this panel's transform, so moving or renaming a node in the template
    // leaves its pointer null and its button unwired.
    auto object = [this](const char* path) -> sw::GameObject* {
        sw::Transform* t = transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    auto text = [this](const char* path) { return sw::FindWidget<sw::UiText>(gameObject(), path); };
    auto field = [this](const char* path) {
        return sw::FindWidget<sw::InputField>(gameObject(), path);
    };
    btnGM = object("btnGM");
    objGMPanel = object("objGMPanel");
    Connect = object("objGMPanel/Connect");
    objLogTool = object("objLogTool");
    speed = sw::FindWidget<sw::Slider>(gameObject(), "objGMPanel/Connect/Speed/speed");
    txtSpeed = text("objGMPanel/Connect/Speed/txtSpeed");
    txtTips = text("objGMPanel/Connect/txtTips");
    txtTaskID = text("objGMPanel/Connect/TaskRow/txtTaskID");
    txtFPSSwitch = text("objGMPanel/Connect/Switches/btnFPS/Text");
    txtLogSwitch = text("objGMPanel/Connect/Switches/btnLog/Text");
    txtAds = text("objGMPanel/Connect/Switches/btnAds/Text");
    txtHideUI = text("objGMPanel/Connect/View/btnShowUI/Text");
    Money = field("objGMPanel/Connect/MoneyRow/Money");
    Diamond = field("objGMPanel/Connect/DiamondRow/Diamond");
    Prestige = field("objGMPanel/Connect/PrestigeRow/Prestige");
    TaskID = field("objGMPanel/Connect/TaskRow/TaskID");

    Wire("btnGM", &UIGM::ShowGMPanel);
    Wire("objGMPanel/btnClose", &UIGM::HideGMPanel);
    Wire("objGMPanel/Connect/Switches/btnFPS", &UIGM::OnFPSClick);
    Wire("objGMPanel/Connect/Switches/btnLog", &UIGM::OnLogClick);
    Wire("objGMPanel/Connect/Switches/btnAds", &UIGM::OnAdsClick);
    Wire("objGMPanel/Connect/View/btnShowUI", &UIGM::OnShowUIClick);
    Wire("objGMPanel/Connect/View/btnBigSize", &UIGM::SetBigSize);
    Wire("objGMPanel/Connect/View/btnResetSize", &UIGM::ResetSize);
    Wire("objGMPanel/Connect/MoneyRow/btnSet", &UIGM::SetMoney);
    Wire("objGMPanel/Connect/DiamondRow/btnSet", &UIGM::SetDiamond);
    Wire("objGMPanel/Connect/PrestigeRow/btnSet", &UIGM::SetPrestige);
    Wire("objGMPanel/Connect/TaskRow/btnSet", &UIGM::SetTaskID);
    Wire("objGMPanel/Connect/Danger/btnClearData", &UIGM::ClearData);
    // The new value passed in is ignored; OnSpeedChange reads the slider itself, as SpeedText
    // does, so the time scale and the label come from the same value.
    if (speed)
        speed->AddListener([this](float) { OnSpeedChange(); });
}

// The panel lives as long as its buttons: nothing to take back.
void UIGM::Wire(const char* path, void (UIGM::*action)()) {
    // The action is a member function pointer, bound to this panel inside the listener; a path
    // without a button is passed over.
    if (auto* button = sw::FindWidget<sw::Button>(gameObject(), path))
        button->AddListener([this, action] { (this->*action)(); });
}

void UIGM::EnableGM(bool enable) {
    if (btnGM)
        btnGM->SetActive(enable);
    // Follows isShowLog and not enable, so hiding the button does not close a log that is switched
    // on.
    if (objLogTool)
        objLogTool->SetActive(isShowLog);
}

std::string UIGM::SpeedText() const {
    char number[32];
    // Rounded to two decimals, and %g drops trailing zeros: 1.256 shows as 1.26 and 2.0 as 2.
    // Without a slider the text says 1.
    std::snprintf(number, sizeof number, "%g",
                  speed ? std::round(speed->value() * 100) / 100 : 1.0);
    return std::string("游戏速度:<color=green>") + number + "</color>";
}

void UIGM::Tip(const std::string& text) {
    if (txtTips)
        txtTips->SetText(text);
}

void UIGM::ShowGMPanel() {
    Tip("");
    for (sw::InputField* f : {Money, Diamond})
        if (f)
            f->SetText("");
    if (txtSpeed)
        txtSpeed->SetText(SpeedText());
    if (objGMPanel)
        objGMPanel->SetActive(true);
    if (txtAds)
        txtAds->SetText(SwitchText("广告", isShowAds));
    if (txtFPSSwitch)
        txtFPSSwitch->SetText(SwitchText("FPS", isShowFPS));
    if (txtLogSwitch)
        txtLogSwitch->SetText(SwitchText("Log", isShowLog));
    // The flag means "this panel turned the touch off". A second call while the panel is open
    // finds the touch already off and leaves the flag set, so closing still restores it.
    if (IsCameraTouchOn()) {
        _needLockCameraTouch = true;
        EnableCameraTouch(false);
    }
}

void UIGM::HideGMPanel() {
    if (objGMPanel)
        objGMPanel->SetActive(false);
    // Touch that was already off when the panel opened stays off.
    if (_needLockCameraTouch) {
        _needLockCameraTouch = false;
        EnableCameraTouch(true);
    }
}

void UIGM::OnFPSClick() {
    isShowFPS = !isShowFPS;
    if (isShowFPS)
        sw::FrameRateDisplay::Show();
    else
        sw::FrameRateDisplay::Hide();
    if (txtFPSSwitch)
        txtFPSSwitch->SetText(SwitchText("FPS", isShowFPS));
}

void UIGM::OnLogClick() {
    isShowLog = !isShowLog;
    if (objLogTool)
        objLogTool->SetActive(isShowLog);
    if (txtLogSwitch)
        txtLogSwitch->SetText(SwitchText("Log", isShowLog));
}

void UIGM::OnAdsClick() {
    isShowAds = !isShowAds;
    // Writes into the TestConfig that Awake got from the manager, not only into this panel's flag.
    if (_config)
        _config->AdOpen = isShowAds;
    if (txtAds)
        txtAds->SetText(SwitchText("广告", isShowAds));
}

void UIGM::OnShowUIClick() {
    isShowUI = !isShowUI;
    // The label names what the next press will do, not the present state: while the interface is
    // shown it offers to hide it.
    if (txtHideUI)
        txtHideUI->SetText(isShowUI ? "隐藏UI" : "显示UI");
    sw::PanelHost::Instance().SetInterfaceShown(isShowUI);
}

void UIGM::SetBigSize() {
    // With no camera manager in the world the button does nothing.
    if (CameraManager::HasInstance())
        CameraManager::Instance().BigSize();
}

void UIGM::ResetSize() {
    if (CameraManager::HasInstance())
        CameraManager::Instance().ResetSize();
}

void UIGM::OnSpeedChange() {
    if (speed)
        world().time().SetTimeScale(speed->value());
    if (txtSpeed)
        txtSpeed->SetText(SpeedText());
}

void UIGM::Update() {
    // Collect stands first in the condition so that it runs each frame even with the log switched
    // off; Draw follows only on a frame where Collect answers true and the log is shown.
    if (console_->Collect() && isShowLog && objLogTool)
        if (sw::Transform* content = objLogTool->transform().Find("Content"))
            console_->Draw(*content);
}

}  // namespace Mirvane
