#pragma once
// The moving pieces of the factory floor: the two paper machines with their three roll slots,
// the pooled paper rolls, the cards travelling along a line and their printed faces, and the
// animation players of one line.
#include <array>
#include <string>
#include "platform/render/MeshRenderer.h"

#include "core/Ids.h"
#include "core/PoolObj.h"
#include "core/Records.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

enum class PipelinePartID { Part_1 = 0, Part_2, Part_3, Part_4, Part_5, Part_6 };

// One line's machine animations: the fan and wheel loops and the six parts' clips.
struct PipelineAniamtions {
    sw::Animator* fan = nullptr;
    sw::Animator* wheel = nullptr;
    std::array<sw::Animator*, 6> partArray{};

    // Starts the loops and sets every player to the line's speed.
    void Init(float speed);
    void Stop();
    void PlayPart(PipelinePartID part);
};

// Holds the rolls of three lines (slot = line index mod 3).
class PaperMachine : public Mirvane::Component_Ex {
public:
    std::array<sw::GameObject*, 3> paperRound{};
    std::array<bool, 3> canPutPapers{};
    std::array<bool, 3> isNeedPapers{};

    void Init();
    bool CanPutPaper(int index) const { return canPutPapers[index % 3]; }
    bool IsNeedPaper(int index) const { return isNeedPapers[index % 3]; }
    void PutPaper(int index) { canPutPapers[index % 3] = false; }
    void PlayPart(int index);
    void CreateScratchcard(int index, float rate, float duration);
    void FinishPart(int index);
    bool IsRollShown(int index) const;
};

// A roll moving from the truck to the machine, or from the machine into the line.
class Paper : public Mirvane::PoolObj {
public:
    using PipelineID = Mirvane::PipelineID;
    using ScratchcardID = Mirvane::ScratchcardID;
    static constexpr const char* FirstMakeS = "FirstMakeS";

    std::array<sw::GameObject*, 6> papers{};
    sw::Animator* ani = nullptr;
    sw::GameObject* papar = nullptr;  // the roll model
    bool isGuide = false;
    int machineIndex = 0;
    int index = 0;
    PipelineID p_ID = PipelineID::None;
    ScratchcardID s_ID = ScratchcardID::None;
    int remianCount = 0;

    // Delivered from the truck into the stock (and onto the slot when it is free).
    void Init(int machine, int lineIndex);
    // Fed into the line for an order, which begins when the feed ends.
    void OutPaper(int machine, int lineIndex, PipelineID p, ScratchcardID s, int remaining);
    // Loaded onto the machine with no order waiting.
    void OutPaper(int machine, int lineIndex);

    void OnCreate(const std::string& poolName) override;

protected:
    void Awake() override;

private:
    void Bind();
    void Show(int variant);
    void OnClipEvent(const sw::AnimationEvent& e);
    void OnGuide();
    void OnFinish();
    void OnFinishPaperOut();
    bool bound_ = false;
};

// The printed face of a card, added near the end of its trip.
class ScratchcardPre : public Mirvane::PoolObj {
public:
    static constexpr const char* kCardMaterial = "Mat_Card";
    static constexpr const char* kScratchMaterial = "Mat_yc_gua";
    static constexpr const char* kGrayRange = "_GrayRange";

    const Mirvane::ScratchcardData* s_Data = nullptr;
    sw::GameObject* modle2 = nullptr;
    sw::MeshRenderer* meshRenderer = nullptr;  // the card's own face
    int step = 0;                              // 0 blank, 5 scratch layer on, 6 packed

    // Tinted with the kind's inner colour on the plain card material.
    void Init(Mirvane::ScratchcardID s, sw::GameObject* printedSheet);
    // Part_5 lays the scratch layer on (grey by the kind's GrayRange); Part_6 packs the card:
    // the printed sheet goes and the layer turns fully grey.
    void SetPart(PipelinePartID part);
};

// A card travelling along a line while it runs a job.
class ScratchcardMake : public Mirvane::PoolObj {
public:
    using PipelineID = Mirvane::PipelineID;
    using ScratchcardID = Mirvane::ScratchcardID;
    static constexpr const char* kClip = "ScratchcardMake";

    sw::Animator* ani = nullptr;
    PipelineID p_ID = PipelineID::None;
    ScratchcardID s_ID = ScratchcardID::None;
    const Mirvane::ScratchcardData* s_Data = nullptr;
    sw::Transform* root = nullptr;
    sw::GameObject* modle_1 = nullptr;
    sw::GameObject* modle_2 = nullptr;
    ScratchcardPre* s_Pre = nullptr;

    void Init(PipelineID p, ScratchcardID s, float speed);
    void OnRecycle() override;

protected:
    void Awake() override;

private:
    void Bind();
    void OnClipEvent(const sw::AnimationEvent& e);
    void RecycleFace();
    // The printed sheet's material colour: white when blank, the kind's outer dye once printed.
    void SetSheetColor(sw::Color c);
    bool bound_ = false;
};
