#pragma once
// The game's panel manager: opens panels by type on a level (the HUD on the common level, every
// other panel on the pop-up level, the tutorial's overlays on the canvas level) and keeps the
// list of open pop-ups, AllPopUI, in opening order. A pop-up opened again while it is open is
// listed again (after the error "<panel>重复添加"), as the game always has; closing takes out
// one entry. Entries whose panel was destroyed behind the manager's back stay listed but do not
// count as open.
//
//     UISettingPanel* settings = UIManager::Instance().OpenUI<UISettingPanel>(UILevel::PopUp);
//     UIManager::Instance().CloseUI<UISettingPanel>();
//
// A panel can also be opened by its type's name, when the caller cannot name the class (the HUD
// opening the task panel, the tutorial's registry): the panel's class registers itself with
// SW_REGISTER_COMPONENT(UITaskPanel) in its .cpp. A name nobody registered is a panel not built
// yet: the request is logged once as "<type>面板尚未接入" and nothing opens.
#include <memory>
#include <string>
#include <vector>

#include "core/CameraTouch.h"
#include "core/UIBase.h"
#include "platform/input/Input.h"
#include "platform/scene/Singleton.h"
#include "platform/ui/Canvas.h"

namespace sw {
class Camera;
}

namespace Mirvane {

enum class UILevel : int {
    Common = sw::Canvas::kCommonLevel,
    PopUp = sw::Canvas::kPopUpLevel,
    Canvas = sw::Canvas::kCanvasLevel,
};

class UIManager : public sw::Singleton<UIManager> {
public:
    std::vector<sw::Handle<UIBase>> AllPopUI;

    template <class T>
    T* OpenUI(UILevel level, std::shared_ptr<sw::UiPanelData> uiData = nullptr) {
        return static_cast<T*>(Open(PanelName<T>(), level, uiData,
                                    [](sw::GameObject& o) { return o.AddComponent<T>(); }));
    }
    UIBase* OpenUI(const std::string& type, UILevel level,
                   std::shared_ptr<sw::UiPanelData> uiData = nullptr);
    // A class is registered under the name (the panel exists in this build).
    static bool IsPanelBuilt(const std::string& type);
    template <class T>
    void CloseUI() {
        CloseUI(PanelName<T>());
    }
    void CloseUI(UIBase* ui);
    void CloseUI(const std::string& type);
    void CloseAllTopUI();
    template <class T>
    void HideUI() {
        sw::PanelHost::Instance().Hide(PanelName<T>());
    }
    template <class T>
    void ShowUI() {
        sw::PanelHost::Instance().Show(PanelName<T>());
    }
    void HideAllUI();
    void CloseAllUI();
    template <class T>
    T* GetUI() const {
        return dynamic_cast<T*>(sw::PanelHost::Instance().Get(PanelName<T>()));
    }
    UIBase* GetUI(const std::string& type) const;
    int GetAllTopUICount() const;
    // The topmost listed pop-up still alive and shown, or null.
    UIBase* TopPopUp() const;

    sw::Transform& GetUIRoot() const;
    // The interface draws in screen space over the game camera; null without one (headless).
    sw::Camera* GetUICamera() const;

    template <class T>
    static std::string PanelName() {
        return sw::ReadableTypeName(typeid(T));
    }

protected:
    void Init() override;

private:
    friend class sw::Singleton<UIManager>;
    UIManager() = default;

    UIBase* Open(const std::string& type, UILevel level,
                 const std::shared_ptr<sw::UiPanelData>& uiData,
                 const sw::PanelHost::Factory& make);
    void Unlist(const UIBase* ui);
    bool OnBack();

    sw::InputSubscription backSub_;
    std::vector<std::string> toldMissing_;
};

// The end of a camera flight or follow: the player's pan and zoom stay off only while a pop-up
// panel is open (its closing switches them back on). A flight whose panel was closed before it
// arrived, or one that opened none, leaves the shop free to pan.
inline void HoldCameraWhilePanelsOpen() {
    EnableCameraTouch(!UIManager::HasInstance() || UIManager::Instance().GetAllTopUICount() == 0);
}

}  // namespace Mirvane
