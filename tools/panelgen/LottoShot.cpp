// lottoshot: the lotto stage's panels and ball machine in a running shop, for looking at them.
//
//     lottoshot --state idle|choosing|running|collect|upgrades|tip|balls
//               <the game's options: --screenshot out.png --seconds 4 --size 540x960 ...>
//
// The save it is given gets the lotto stage built and the state asked for; the panel opens a
// second into the run (the balls view opens a draw and looks at the dome instead).
#include <cstdio>
#include <string>
#include <vector>

#include "boot/StartGame.h"
#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/PrefStoreBackend.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "lotto/LottoStageManager.h"
#include "platform/app/Application.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/tween/Shortcuts.h"
#include "world/CameraManager.h"

namespace {

using namespace Mirvane;

void WriteSave(const std::filesystem::path& dir) {
    sw::World scratch;
    GameDataManager& save = GameDataManager::Instance();
    save.SetBackend(std::make_unique<PrefStoreBackend>(sw::PrefStore::Open(dir)));
    save.SetBool("FinishGuidance", true);
    save.SetBool("LottoBegin", true);
    save.SetBool("LottoGuidance", true);
}

void Arrange(const std::string& state) {
    LottoStageManager& stage = LottoStageManager::Instance();
    DataManager::Instance().SetMoney(5000);
    DataManager::Instance().SetDiamond(12);
    if (state == "choosing") {
        stage.SetIsPay(true);
    } else if (state == "running" || state == "balls") {
        stage.SetIsPay(true);
        stage.OpenLottoStage();
        stage.SetOdds(50);
        stage.SetIsSetOdds(true);
        for (int i = 0; i < 23; ++i)
            stage.NpcJoinLotto();
    } else if (state == "collect") {
        stage.SetIsPay(true);
        stage.OpenLottoStage();
        stage.SetOdds(70);
        stage.SetIsSetOdds(true);
        for (int i = 0; i < 41; ++i)
            stage.NpcJoinLotto();
        stage.CloseLottoStage();
    }
    if (state == "balls") {
        CameraManager& camera = CameraManager::Instance();
        camera.transform().SetPosition(camera.lottoOffSets);
        if (sw::Camera* c = camera.camera())
            c->SetOrthographicSize(6);
        return;
    }
    if (state == "upgrades")
        UIManager::Instance().OpenUI("UILottoStagePanel", UILevel::PopUp);
    else if (state == "tip")
        UIManager::Instance().OpenUI("UIPowerBallTip", UILevel::PopUp);
    else
        UIManager::Instance().OpenUI("UIPowerBall", UILevel::PopUp);
}

}  // namespace

int main(int argc, char** argv) {
    std::string state = "idle";
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--state" && i + 1 < argc)
            state = argv[++i];
        else
            rest.push_back(a);
    }
    sw::OptionsResult parsed = sw::ParseOptions(rest);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lottoshot: %s\n", parsed.error.c_str());
        return 2;
    }
    sw::Application app(parsed.options);
    WriteSave(app.saveDir());
    app.SetSetup([state](sw::Application& a) {
        Mirvane::StartGame(a.world(), a.saveDir());
        sw::tween::DelayedCall(1, [state] { Arrange(state); });
    });
    return app.Run();
}
