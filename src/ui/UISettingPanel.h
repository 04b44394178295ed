#pragma once
// The settings panel: music, sound and vibration switches, and the language list. Changing the
// music switch twenty times in one opened panel (the opening counts once or twice) reveals the
// developer panel's hidden button. "Export save" writes a copy of the save into the player's
// documents folder and shows where in a toast.
#include "core/UIBase.h"
#include "ui/LanguageRow.h"

namespace sw {
class Button;
class Toggle;
class UiImage;
}  // namespace sw

namespace Mirvane {

class UISettingPanelData : public sw::UiPanelData {};

class UISettingPanel : public UIBase {
public:
    static constexpr int kClicksToReveal = 20;

    // Music-switch changes since this panel was made.
    int ClickTimes = 0;

    void SoundChange(bool on);
    void MusicChange(bool on);
    void VibrationChange(bool on);
    void ExportSave();

    void OnBackKey() override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    struct Switch {
        sw::Toggle* toggle = nullptr;
        sw::GameObject* on = nullptr;
        sw::GameObject* off = nullptr;
        uint64_t listener = 0;
    };
    Switch Find(const char* toggle, const char* onImage, const char* offImage);
    static void Show(Switch& s, bool on);
    void Close();

    Switch music_, sound_, vibration_;
    sw::Button* bntClose_ = nullptr;
    uint64_t closeListener_ = 0;
    sw::Button* bntExport_ = nullptr;
    uint64_t exportListener_ = 0;
    LanguageRow languages_;
};

}  // namespace Mirvane
