/*
 * Drives the switches, the save export and the language list of the settings panel. OnInit finds
 * the widgets and registers their listeners, OnOpen pushes the current settings through the same
 * handlers a tap uses, and OnClose removes the listeners. Each handler first brings its toggle and
 * images into line through Show, then writes the setting to the audio manager or to Util.
 */
#include "ui/UISettingPanel.h"

#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "core/SaveExport.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/base/UserDirs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "ui/UIGM.h"

namespace Mirvane {
namespace {
constexpr const char* kRows = "Bg/Rows/";
constexpr float kPathToastSeconds = 4;  // long enough to read a path

// Puts the value in place of the first "{0}" of a localized text; the 3 is the length of that
// mark. A text without the mark comes back unchanged, so the value is then not shown.
std::string Filled(std::string_view key, const std::string& value) {
    std::string text = LocalizationManager::Instance().GetValue(key);
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}
}  // namespace

// The on and off images are looked up beneath the toggle itself. Whatever is not found stays null,
// and the users of a Switch test each pointer.
UISettingPanel::Switch UISettingPanel::Find(const char* toggle, const char* onImage,
                                            const char* offImage) {
    Switch s;
    const std::string path = std::string(kRows) + toggle;
    s.toggle = sw::FindWidget<sw::Toggle>(gameObject(), path);
    if (sw::Transform* t = transform().Find(path + "/" + onImage))
        s.on = &t->gameObject();
    if (sw::Transform* t = transform().Find(path + "/" + offImage))
        s.off = &t->gameObject();
    return s;
}

void UISettingPanel::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UISettingPanelData>();
    auto* mask = sw::FindWidget<sw::UiImage>(gameObject(), "Mask");
    sw::Transform* bg = transform().Find("Bg");
    if (mask && bg)
        Util::DoScaleWithMask(*mask, *bg, 0.8f);
    bntClose_ = sw::FindWidget<sw::Button>(gameObject(), "Bg/bntClose");
    if (bntClose_)
        closeListener_ = bntClose_->AddListener([this] { Close(); });
    bntExport_ = sw::FindWidget<sw::Button>(gameObject(), "Bg/bntExport");
    if (bntExport_)
        exportListener_ = bntExport_->AddListener([this] { ExportSave(); });
    music_ = Find("Music/togMusic", "rtMusicOn", "rtMusicOff");
    sound_ = Find("Sound/togSound", "rtSoundOn", "rtSoundOff");
    vibration_ = Find("Vibration/togVibration", "rtVibrationOn", "rtVibrationOff");
    if (sound_.toggle)
        sound_.listener = sound_.toggle->AddListener([this](bool on) { SoundChange(on); });
    if (music_.toggle)
        music_.listener = music_.toggle->AddListener([this](bool on) { MusicChange(on); });
    if (vibration_.toggle)
        vibration_.listener =
            vibration_.toggle->AddListener([this](bool on) { VibrationChange(on); });
    if (sw::Transform* list = transform().Find("Bg/Languages/Content"))
        languages_.Build(*list);
}

void UISettingPanel::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    AudioManager& audio = AudioManager::Instance();
    // A switch knows only on and off: any volume other than 0 counts as on, and the handler then
    // writes back 1.
    SoundChange(audio.SoundVolume() != 0);
    MusicChange(audio.BGMVolume() != 0);
    VibrationChange(Util::Instance().IsEnableVibrate());
}

// SetIsOn can call back into the handler that called this, which comes here again with the same
// value. The toggle then has nothing left to change, so the loop ends after one extra pass.
void UISettingPanel::Show(Switch& s, bool on) {
    if (s.on)
        s.on->SetActive(on);
    if (s.off)
        s.off->SetActive(!on);
    if (s.toggle)
        s.toggle->SetIsOn(on);  // heard by its listener when it changes, as a tap would be
}

// The call is qualified because a plain ExportSave would name this member instead of the free
// function that writes the file.
void UISettingPanel::ExportSave() {
    const Mirvane::SaveExport result =
        Mirvane::ExportSave(sw::DocumentsDir(), world().time().WallNow());
    if (result.ok) {
        sw::log::Info("存档已导出到" + result.file.string());
        TipsManager::Instance().ShowText(Filled("UI_SaveExported", result.file.string()),
                                         kPathToastSeconds);
    } else {
        sw::log::Error("存档导出失败: " + result.error);
        TipsManager::Instance().ShowText(Filled("UI_SaveExportFailed", result.error),
                                         kPathToastSeconds);
    }
}

void UISettingPanel::SoundChange(bool on) {
    Show(sound_, on);
    AudioManager::Instance().SetSoundVolume(on ? 1.0f : 0.0f);
}

void UISettingPanel::MusicChange(bool on) {
    // A tap has already flipped the toggle, so it counts once. A call from OnOpen counts a second
    // time if Show flips the toggle and its listener calls back.
    if (++ClickTimes >= kClicksToReveal)
        if (UIGM* gm = UIGM::Instance)
            if (gm->btnGM)
                gm->btnGM->SetActive(true);
    Show(music_, on);
    AudioManager::Instance().SetBGMVolume(on ? 1.0f : 0.0f);
}

void UISettingPanel::VibrationChange(bool on) {
    Show(vibration_, on);
    Util::Instance().SetEnableVibrate(on);
}

void UISettingPanel::Close() {
    UIManager::Instance().CloseUI<UISettingPanel>();
}

void UISettingPanel::OnBackKey() {
    CloseUI([this] { Close(); });
}

// Undoes the registrations made in OnInit. The listeners captured this panel, so the widgets must
// not keep them once it has closed.
void UISettingPanel::OnClose() {
    UIBase::OnClose();
    if (bntClose_)
        bntClose_->RemoveListener(closeListener_);
    if (bntExport_)
        bntExport_->RemoveListener(exportListener_);
    for (Switch* s : {&sound_, &music_, &vibration_})
        if (s->toggle)
            s->toggle->RemoveListener(s->listener);
    languages_.Clear();
}

SW_REGISTER_COMPONENT(UISettingPanel);

}  // namespace Mirvane
