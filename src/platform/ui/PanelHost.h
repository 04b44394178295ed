#pragma once
// The panel mechanics under every game screen: one root object ("UiRoot", under the world's
// persistent root) with a screen canvas per level (0 the HUD, 2 the pop-ups, 100 the tutorial
// overlays). A panel type is opened by its name: the first opening builds its template
// "Panels/<type>.json" on the level's canvas (named after the type, so a widget's path starts
// with the panel's type) and adds the panel's component; later openings reuse that instance.
// Closing destroys it. Hiding keeps it, inactive.
//
//     auto* panel = host.Open("UISettingPanel", Canvas::kPopUpLevel, data,
//                             [](GameObject& o) { return o.AddComponent<UISettingPanel>(); });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"

namespace sw {

class Canvas;
class FadeGroup;

// The arguments of one opening; each panel type has its own kind.
class UiPanelData {
public:
    virtual ~UiPanelData() = default;
};

// Base of a panel's component. The host calls the steps in this order: OnInit once when the
// instance is made, OnOpen at every opening, OnShow / OnHide when shown or hidden while open,
// OnClose once before the instance is destroyed.
class UiPanel : public Component {
public:
    const std::string& panelType() const { return type_; }
    int level() const { return level_; }
    // Open and not yet closed (the object may be hidden).
    bool isOpen() const { return open_; }

protected:
    virtual void OnInit(const std::shared_ptr<UiPanelData>& data) { (void)data; }
    virtual void OnOpen(const std::shared_ptr<UiPanelData>& data) { (void)data; }
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClose() {}

private:
    friend class PanelHost;
    std::string type_;
    int level_ = 0;
    bool open_ = false;
};

class PanelHost : public SingletonComponent<PanelHost> {
public:
    // Puts the panel's component on its freshly built template.
    using Factory = std::function<UiPanel*(GameObject&)>;

    // The interface root and the canvas of a level (made on first use).
    Transform& root() { return transform(); }
    Canvas& LevelCanvas(int level);
    // Hides every level's widgets, and lets the pointer through to the world, without closing
    // anything (a developer switch, for clean screenshots of the shop).
    void SetInterfaceShown(bool shown);
    bool interfaceShown() const { return shown_; }

    // Null (with an error naming the template) when the template cannot be built.
    UiPanel* Open(std::string_view type, int level, const std::shared_ptr<UiPanelData>& data,
                  const Factory& make);
    void Close(UiPanel& panel);
    // Closing a type that is not open does nothing.
    void Close(std::string_view type);
    void Hide(std::string_view type);
    void Show(std::string_view type);
    void HideAll();
    void CloseAll();
    UiPanel* Get(std::string_view type) const;
    // Open panels in the order they were first opened.
    std::vector<UiPanel*> OpenPanels() const;

protected:
    void Init() override;

private:
    struct Entry {
        Handle<UiPanel> panel;
        uint64_t order;
    };
    std::map<int, Handle<Canvas>> levels_;
    std::map<std::string, Entry, std::less<>> open_;
    uint64_t nextOrder_ = 1;
    bool shown_ = true;
};

}  // namespace sw
