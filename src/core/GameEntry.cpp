#include "core/GameEntry.h"

#include "core/AtlasManager.h"
#include "core/FlagNodes.h"
#include "core/UiBindings.h"
#include "core/UserData.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

void RunHook(const std::function<void()>& hook, const char* what) {
    if (hook)
        hook();
    else
        sw::log::Warning(std::string("启动步骤尚未接入:") + what);
}

std::string K(std::string_view key) {
    return std::string(key);
}

}  // namespace

// Music is the core's own step of the play start.
struct JoinPlayStart {
    JoinPlayStart() {
        PlayStartHooks::Get().music = [] { AudioManager::Instance().PlayMusic("YX_bgm"); };
    }
};
const JoinPlayStart joinPlayStart;

StartupHooks& StartupHooks::Get() {
    static StartupHooks hooks;
    return hooks;
}

void GameEntry::Awake() {
    targetFrameRate_ = kTargetFrameRate;
    RegisterFlagNodes();
    InstallUiBindings();
    sw::log::Info("启动: 核心服务");
    StartupHooks& hooks = StartupHooks::Get();
    GetUtil();
    Config();
    GM();
    GameData();
    Event();
    Localization();
    RunHook(hooks.createUI, "UIManager");
    Pool();
    Audio();
    Data();
    sw::log::Info("启动: 扩展服务");
    RunHook(hooks.initAds, "SDK");
    AtlasManager::Instance().LoadAll();
    RunHook(hooks.createResearch, "Research");
    GetUtil().ModifySettingsBasedOnPerformance();
    GameStart();
    RunHook(hooks.openLoading, "UILoading");
    GM().Launcher();
    // The loading panel runs the play start when it closes; without it, play starts now.
    if (!hooks.openLoading)
        RunPlayStart();
}

void GameEntry::GameStart() {
    GameDataManager& save = GameData();
    if (!save.GetBool(K(UserData::FinishGuidance), false)) {
        // A player who left before finishing the first tutorial starts from scratch.
        save.DeleteAll();
    }
    if (!save.GetBool(K(UserData::ResearchGuidance), false))
        save.SetInt(K(UserData::UnlockResearch), 0);
    if (!save.GetBool(K(UserData::LottoGuidance), false))
        save.SetInt(K(UserData::LottoBegin), 0);
    if (!save.GetBool(K(UserData::OfficeGuidance), false)) {
        save.SetInt(K(UserData::OfficeBegin), 0);
        save.SetInt(K(UserData::ReceiveAward), 0);
    }
}

}  // namespace Mirvane
