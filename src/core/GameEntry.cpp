#include "core/GameEntry.h"

#include "core/AtlasManager.h"
#include "core/FlagNodes.h"
#include "core/GameStartup.h"
#include "core/Save.h"
#include "core/UiBindings.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

// A player who left before finishing the first tutorial starts from scratch. What goes is
// logged: a save that lost its FinishGuidance flag (or holds a bad one) goes the same way.
void WipeUnfinishedTutorial(GameDataManager& save) {
    std::vector<std::string> names = Save::StoredKeys();
    if (!names.empty()) {
        std::string list;
        for (const std::string& name : names)
            list += (list.empty() ? "" : ", ") + name;
        sw::log::Warning("第一段引导未完成(FinishGuidance不为1), 清除存档的全部" +
                         std::to_string(names.size()) + "个键: " + list);
    }
    save.DeleteAll();
}

}  // namespace

void GameEntry::Awake() {
    targetFrameRate_ = kTargetFrameRate;
    RegisterFlagNodes();
    InstallUiBindings();
    sw::log::Info("启动: 核心服务");
    GetUtil();
    Config();
    GM();
    GameData();
    Event();
    Localization();
    RunStartupStep(StartupStep::UIManager);
    Pool();
    Audio();
    Data();
    sw::log::Info("启动: 扩展服务");
    RunStartupStep(StartupStep::SDK);
    AtlasManager::Instance().LoadAll();
    RunStartupStep(StartupStep::Research);
    GetUtil().ModifySettingsBasedOnPerformance();
    GameStart();
    const bool loadingOpened = RunStartupStep(StartupStep::UILoading);
    GM().Launcher();
    // The loading panel runs the play start when it closes; without it, play starts now.
    if (!loadingOpened)
        RunPlayStart();
}

void GameEntry::GameStart() {
    if (!Save::Get(keys::FinishGuidance))
        WipeUnfinishedTutorial(GameData());
    if (!Save::Get(keys::ResearchGuidance))
        Save::Set(keys::UnlockResearch, false);
    if (!Save::Get(keys::LottoGuidance))
        Save::Set(keys::LottoBegin, false);
    if (!Save::Get(keys::OfficeGuidance)) {
        Save::Set(keys::OfficeBegin, false);
        Save::Set(keys::ReceiveAward, false);
    }
}

}  // namespace Mirvane
