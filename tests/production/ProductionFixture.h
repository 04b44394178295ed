#pragma once
// Three lines, a few card kinds and their researches, and stand-ins for the scene pieces
// production calls (camera, map effects, the line animations, the line panel, the cart).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/Save.h"
#include "production/CartSpawner.h"
#include "production/LineAnimation.h"
#include "production/LinePanel.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "progression/ResearchItemRecord.h"
#include "support/RulesWorld.h"
#include "world/CameraMoves.h"
#include "world/MapEffects.h"

namespace Mirvane::test {

// Line 1 makes 30 cards a minute of unit-time kinds; kind 2 takes twice as long.
inline constexpr const char* kPipelines = R"([
    {"ID": "Pipeline_1", "UnlockPrice": 0, "InitialEfficiency": 30, "ResearchId": "流水线1"},
    {"ID": "Pipeline_2", "UnlockPrice": 400, "InitialEfficiency": 40, "ResearchId": "流水线2"},
    {"ID": "Pipeline_3", "UnlockPrice": 2400, "InitialEfficiency": 50, "ResearchId": "流水线3"},
    {"ID": "Pipeline_4", "UnlockPrice": 9000, "InitialEfficiency": 60, "ResearchId": "流水线4"}])";

// Face prices and odds feed sums worked out in the tests: kind 1 at 0.2 has a winner cycle of 5,
// and 50 cards of kind 2 cost 0.6 x 50 x 10 = 300. Changing a row means redoing those numbers. A
// ResearchId of "null" is plain text for a kind that needs no research.
inline constexpr const char* kCards = R"([
    {"ID": "Scratchcard_1", "CounterID": "Counter_1", "FacePrice": 5, "ProduceTime": 1,
     "Odds": 0.2, "UnlockPrice": 0, "ResearchId": "null"},
    {"ID": "Scratchcard_2", "CounterID": "Counter_1", "FacePrice": 10, "ProduceTime": 2,
     "Odds": 0.1, "UnlockPrice": 100, "ResearchId": "柜台1研究新刮刮乐1"},
    {"ID": "Scratchcard_3", "CounterID": "Counter_1", "FacePrice": 7, "ProduceTime": 1,
     "Odds": 0.25, "UnlockPrice": 100, "ResearchId": "柜台1研究新刮刮乐2"},
    {"ID": "Scratchcard_6", "CounterID": "Counter_2", "FacePrice": 8, "ProduceTime": 1,
     "Odds": 0.25, "UnlockPrice": 0, "ResearchId": "null"},
    {"ID": "Scratchcard_16", "CounterID": "Counter_4", "FacePrice": 8, "ProduceTime": 1,
     "Odds": 0.25, "UnlockPrice": 0, "ResearchId": "null"}])";

inline constexpr const char* kEquipment = R"([
    {"ID": "Equipment_1", "PipelineID": "Pipeline_1", "UpgradePrice": 100, "AddMultiple": 1.5,
     "MaxLevel": 3, "AddEfficiency": 2},
    {"ID": "Equipment_2", "PipelineID": "Pipeline_1", "UpgradePrice": 40, "AddMultiple": 1.1,
     "MaxLevel": 30, "AddEfficiency": 1.5},
    {"ID": "Equipment_6", "PipelineID": "Pipeline_2", "UpgradePrice": 60, "AddMultiple": 1.2,
     "MaxLevel": 30, "AddEfficiency": 3}])";

inline constexpr const char* kResearchItems = R"([
    {"ID": "柜台1研究新刮刮乐1", "Duration": 10, "Value": 1},
    {"ID": "柜台1研究新刮刮乐2", "Duration": 10, "Value": 1,
     "Condition": [{"Type": 2, "ID": "Pipeline_1", "Target": 2}]},
    {"ID": "柜台1增加制作订单数量1", "Duration": 10, "Value": 20},
    {"ID": "柜台1增加制作订单数量2", "Duration": 10, "Value": 30.7},
    {"ID": "流水线1排队框1", "Duration": 10, "Value": 1},
    {"ID": "流水线1排队框2", "Duration": 10, "Value": 1},
    {"ID": "流水线1排队框3", "Duration": 10, "Value": 1},
    {"ID": "流水线1排队框4", "Duration": 10, "Value": 1},
    {"ID": "流水线1效率1", "Duration": 10, "Value": 50.9},
    {"ID": "流水线1效率2", "Duration": 10, "Value": 10},
    {"ID": "流水线1减少花费1", "Duration": 10, "Value": 4.5},
    {"ID": "流水线1减少花费2", "Duration": 10, "Value": 5.5}])";

inline const ScratchcardID S1 = ScratchcardID::Scratchcard_1;
inline const ScratchcardID S2 = ScratchcardID::Scratchcard_2;
inline const ScratchcardID S3 = ScratchcardID::Scratchcard_3;
inline const PipelineID P1 = PipelineID::Pipeline_1;
inline const PipelineID P2 = PipelineID::Pipeline_2;

struct CameraStandIn final : CameraMoves, CameraTouch {
    Journal* journal;
    std::function<void()> pending;  // arrives when the test says so
    explicit CameraStandIn(Journal& j) : journal(&j) {
        CameraMovesSlot::Instance().served = this;
        CameraTouchSlot::Instance().served = this;
    }
    ~CameraStandIn() override {
        CameraMovesSlot::Instance().served = nullptr;
        CameraTouchSlot::Instance().served = nullptr;
    }
    void Move2Pos(LayerID layer, int index, std::function<void()> onReach) override {
        journal->push_back("move " + std::string(EnumName(layer)) + " " + std::to_string(index));
        // Only the latest move is held. A second move before Arrive replaces the first, whose
        // callback then never runs.
        pending = std::move(onReach);
    }
    bool IsEnableCameraTouch() const override { return touch; }
    void EnableCameraTouch(bool enable) override {
        touch = enable;
        journal->push_back(enable ? "touch on" : "touch off");
    }
    bool touch = true;
    void Arrive() {
        // The callback is taken out and the slot cleared before the call, because the callback may
        // start another move. Clearing afterwards would throw that new callback away. With nothing
        // pending, Arrive does nothing.
        auto reach = std::move(pending);
        pending = nullptr;
        if (reach)
            reach();
    }
};

// Serves five scene interfaces with a single object, so that calls to different pieces land in one
// journal in the order they were made. It only records: no paper arrives and no animation reports
// back, so whatever production waits for has to come from the test. As with the camera, the slots
// go back to null on destruction and two of these must not overlap.
struct FloorStandIn final : LineAnimation, MapEffects, LinePanel, CartSpawner, BonusPanels {
    Journal* journal;
    explicit FloorStandIn(Journal& j) : journal(&j) {
        LineAnimationSlot::Instance().served = this;
        MapEffectsSlot::Instance().served = this;
        LinePanelSlot::Instance().served = this;
        CartSpawnerSlot::Instance().served = this;
        BonusPanelsSlot::Instance().served = this;
    }
    ~FloorStandIn() override {
        LineAnimationSlot::Instance().served = nullptr;
        MapEffectsSlot::Instance().served = nullptr;
        LinePanelSlot::Instance().served = nullptr;
        CartSpawnerSlot::Instance().served = nullptr;
        BonusPanelsSlot::Instance().served = nullptr;
    }
    void FinishScratchcard(PipelineID p) override { Note("line done", p); }
    void OutPaper(PipelineID p) override { Note("load paper", p); }
    // This overload logs "feed" with the kind and the remaining count, the one above logs "load
    // paper", so the journal tells the two apart.
    void OutPaper(PipelineID p, ScratchcardID s, int remaining) override {
        journal->push_back("feed " + std::string(EnumName(p)) + " " + std::string(EnumName(s)) +
                           " " + std::to_string(remaining));
    }
    void KeepPaper(PipelineID p) override { Note("keep paper", p); }
    void PlayParticle(std::string_view key) override {
        journal->push_back("particle " + std::string(key));
    }
    void StopParticle(std::string_view key) override {
        journal->push_back("stop particle " + std::string(key));
    }
    void TintParticle(std::string_view key, std::string_view hex) override {
        journal->push_back("tint " + std::string(key) + " " + std::string(hex));
    }
    void InitState(PipelineID line) override { Note("panel", line); }
    // Reports success although no cart exists, so the caller goes on as if one had been sent.
    bool CreateCart() override {
        journal->push_back("cart");
        return true;
    }
    void OpenVipBonus() override { journal->push_back("vip bonus"); }
    void Note(const char* what, PipelineID p) {
        journal->push_back(std::string(what) + " " + std::string(EnumName(p)));
    }
};

// Records the sounds asked for.
struct SoundLog final : sw::AudioBackend {
    // Not owned. The audio manager holds this backend, so the journal has to live as long as the
    // backend can still be asked for a sound.
    Journal* journal;
    explicit SoundLog(Journal& j) : journal(&j) {}
    // The callback is dropped without being called, so code that waits for it does not go on.
    void PlayMusic(const std::string&, bool, std::function<void()>) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    bool IsMusicPlaying() const override { return false; }
    std::string CurrentMusic() const override { return {}; }
    sw::SoundHandle PlaySound(const std::string& name, bool) override {
        journal->push_back("sound " + name);
        // Every sound gets the same handle, so handles cannot be used to tell sounds apart.
        return 1;
    }
    void StopSound(sw::SoundHandle) override {}
    void StopAllSounds() override {}
    void SetMusicVolume(float) override {}
    void SetSoundVolume(float) override {}
};

// Base of the production tests, which give it local names such as Lines and Summary. GoogleTest
// makes a new fixture for each test, so the tables are written afresh every time.
struct Production : RulesWorld {
    void SetUp() override {
        data.Write("Pipeline", kPipelines);
        data.Write("Scratchcard", kCards);
        data.Write("Equipment", kEquipment);
        data.Write("ResearchItem", kResearchItems);
    }

    // After the first tutorial, with the free first order already used.
    static void PastTutorial() {
        // With both flags set, orders are charged at the normal price. A test that checks the free
        // order or the tutorial has to set them itself.
        GameDataManager& save = GameDataManager::Instance();
        save.SetBool("FinishGuidance", true);
        save.SetBool("FirstCreate", true);
    }
    // The line must have a row in kPipelines, as the result of Find is used unchecked. Each call
    // builds a new record, so what one call changes and the next one sees has been kept outside
    // the object.
    static PipelineRecord Line(PipelineID p) { return PipelineRecord(*PipelineRecord::Find(p)); }
    static void Research(std::string_view item) {
        // Sets the level directly, without waiting out the Duration or looking at a Condition
        // here. The item must be in kResearchItems.
        ResearchItemRecord(*DataManager::Instance().GetResearchItemData(item)).SetLevel(1);
    }
    static double Money() { return DataManager::Instance().Money(); }
    // An order as the order panel places it (the launcher has made the manager).
    static void Begin(PipelineID p, ScratchcardID s, int count) {
        // Called only so that the manager exists before the event goes out.
        PipelineManager::Instance();
        EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Begin, p, s, count});
    }
};

}  // namespace Mirvane::test
