#pragma once
// The staff member with the push cart who wheels every finished batch from its line to the
// shelf of the line's counter. He sits at the waiting point, fetches the cart from the office
// when a batch waits, collects it, delivers it (the stock goes on sale) and takes the cart back
// when nothing else waits. His behaviour tree (Trees/Cart.xml) orders these steps. Passing the
// office door opens it.
#include <string>
#include <vector>

#include "core/Ids.h"
#include "customers/AIComponent.h"
#include "production/ProductionIds.h"

namespace sw::bt {
class BehaviorTree;
}

class Cart : public Mirvane::AIComponent {
public:
    using PipelineID = Mirvane::PipelineID;
    using ScratchcardID = Mirvane::ScratchcardID;
    static constexpr int kCardPlaces = 6;
    static constexpr const char* kDoorTag = "Door";
    // The parked cart standing in the office while the staff member has none.
    static constexpr const char* kParkedCart = "ParkedCart";

    sw::bt::BehaviorTree* bt = nullptr;
    const std::string Push = "push";
    const std::string Sit = "sit";
    std::vector<sw::GameObject*> cardPlaces;  // one stack per line, under "Cards"
    sw::GameObject* pushCar = nullptr;
    sw::GameObject* cardBox = nullptr;
    bool IsPush = false;
    PipelineID p_ID = PipelineID::None;
    ScratchcardID s_ID = ScratchcardID::None;

    void OnCreate(const std::string& poolName) override;
    // The batch to carry.
    void Init(PipelineID p, ScratchcardID s);
    int GetIndex() const { return Mirvane::GetIndex(p_ID); }
    void PickUpCard();
    void PutCard();
    void SetPipelinePos();
    void SetCountePos();
    // At the staff cart point: takes the cart (true) or leaves it there (false).
    void SetCartPos(bool value);
    void SetCompletePos();
    std::string GetAnimName() override;
    void RecycleSelf(bool includeChild = false) override;

protected:
    void Awake() override;

private:
    void FindParts();
    void ShowCardPlace(bool show);
    void WalkTo(Mirvane::PointNode* node, Callback onReach = {});
    static sw::GameObject* ParkedCartObject();

    bool doorListening_ = false;
};
