/*
 * Forwards opening, hiding and closing to sw::PanelHost, and keeps AllPopUI beside it as a list of
 * handles to the opened pop-ups. A successful open on the pop-up level appends to that list, and a
 * close takes an entry out as well as telling the host. A back press travels from the input
 * listener through OnBack to TopPopUp, which searches the list from its newest end.
 */
#include "core/UIManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace Mirvane {

void UIManager::Init() {
    sw::PanelHost::Instance();
    for (UILevel level : {UILevel::Common, UILevel::PopUp, UILevel::Canvas})
        sw::PanelHost::Instance().LevelCanvas(static_cast<int>(level));
    // Escape and a phone's back button close the topmost pop-up as its close button would.
    backSub_ =
        sw::Input::Instance().AddBackListener(sw::InputLayer::UI, [this] { return OnBack(); });
}

UIBase* UIManager::Open(const std::string& type, UILevel level,
                        const std::shared_ptr<sw::UiPanelData>& uiData,
                        const sw::PanelHost::Factory& make) {
    auto* ui = static_cast<UIBase*>(
        sw::PanelHost::Instance().Open(type, static_cast<int>(level), uiData, make));
    // Panels on other levels are returned unlisted, so they neither count as pop-ups nor receive
    // the back key.
    if (!ui || level != UILevel::PopUp)
        return ui;
    if (std::find(AllPopUI.begin(), AllPopUI.end(), ui) != AllPopUI.end())
        sw::log::Error(type + "重复添加");
    AllPopUI.emplace_back(ui);
    return ui;
}

UIBase* UIManager::OpenUI(const std::string& type, UILevel level,
                          std::shared_ptr<sw::UiPanelData> uiData) {
    if (!IsPanelBuilt(type)) {
        if (std::find(toldMissing_.begin(), toldMissing_.end(), type) == toldMissing_.end()) {
            toldMissing_.push_back(type);
            sw::log::Warning(type + "面板尚未接入");
        }
        return nullptr;
    }
    // The cast gives null when the component registered under this name is not a UIBase.
    return Open(type, level, uiData, [type](sw::GameObject& o) {
        return dynamic_cast<UIBase*>(sw::ComponentRegistry::Add(o, type));
    });
}

bool UIManager::IsPanelBuilt(const std::string& type) {
    return sw::ComponentRegistry::Has(type);
}

void UIManager::Unlist(const UIBase* ui) {
    auto it = std::find_if(AllPopUI.begin(), AllPopUI.end(),
                           [ui](const sw::Handle<UIBase>& h) { return h.Get() == ui; });
    if (it != AllPopUI.end())
        AllPopUI.erase(it);
}

void UIManager::CloseUI(const std::string& type) {
    // Dead handles are skipped before panelType is read. The search starts at the oldest entry,
    // and the host is asked to close the type even if none is listed.
    auto it = std::find_if(AllPopUI.begin(), AllPopUI.end(), [&](const sw::Handle<UIBase>& h) {
        return h && h->panelType() == type;
    });
    if (it != AllPopUI.end())
        AllPopUI.erase(it);
    sw::PanelHost::Instance().Close(type);
}

void UIManager::CloseUI(UIBase* ui) {
    if (!ui)
        return;
    // Unlisted first, while the handle still resolves to ui; a handle to a destroyed panel would
    // no longer match.
    Unlist(ui);
    sw::PanelHost::Instance().Close(*ui);
}

void UIManager::CloseAllTopUI() {
    // Fixed before the first close, so a pop-up opened by a closing panel cannot prolong the loop;
    // the empty check covers closes that shorten the list.
    const size_t count = AllPopUI.size();
    for (size_t i = 0; i < count && !AllPopUI.empty(); ++i) {
        UIBase* first = AllPopUI.front().Get();
        AllPopUI.erase(AllPopUI.begin());
        if (first)
            sw::PanelHost::Instance().Close(*first);
    }
    AllPopUI.clear();
}

void UIManager::HideAllUI() {
    sw::PanelHost::Instance().HideAll();
}

void UIManager::CloseAllUI() {
    sw::PanelHost::Instance().CloseAll();
    AllPopUI.clear();
}

UIBase* UIManager::GetUI(const std::string& type) const {
    return dynamic_cast<UIBase*>(sw::PanelHost::Instance().Get(type));
}

int UIManager::GetAllTopUICount() const {
    // Counts entries, not panels: a live pop-up listed twice adds 2, and a hidden one still
    // counts.
    return static_cast<int>(std::count_if(AllPopUI.begin(), AllPopUI.end(),
                                          [](const sw::Handle<UIBase>& h) { return h.IsAlive(); }));
}

UIBase* UIManager::TopPopUp() const {
    // Newest entries are at the back. Hidden pop-ups are passed over, so the back key reaches the
    // one beneath.
    for (auto it = AllPopUI.rbegin(); it != AllPopUI.rend(); ++it)
        if (UIBase* ui = it->Get(); ui && ui->isOpen() && ui->gameObject().activeInHierarchy())
            return ui;
    return nullptr;
}

bool UIManager::OnBack() {
    UIBase* top = TopPopUp();
    if (!top)
        return false;
    top->OnBackKey();
    return true;
}

sw::Transform& UIManager::GetUIRoot() const {
    return sw::PanelHost::Instance().root();
}

sw::Camera* UIManager::GetUICamera() const {
    return sw::Camera::main();
}

}  // namespace Mirvane
