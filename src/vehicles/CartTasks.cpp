/*
 * Gives the cart's behaviour tree its steps. WaitPipeline stores a finished batch in the cart,
 * CartSetPos starts a walk and waits for its end, CartInteraction loads or unloads and then lets
 * time pass, and JudgmentCartPos tells whether he is without the cart. The batch must be stored
 * before the walks to line and counter, which take their index from it.
 */
#include "vehicles/CartTasks.h"

#include "platform/bt/FieldParse.h"
#include "production/PipelineManager.h"

using Mirvane::CartArea;
using Mirvane::PipelineID;
using Mirvane::ScratchcardID;
using sw::bt::Status;

namespace {

bool IsBatchWaiting() {
    PipelineID p;
    ScratchcardID s;
    PipelineManager::Instance().IsFinishCar(p, s, false);
    return p != PipelineID::None;
}

}  // namespace

bool ParseCartArea(std::string_view text, CartArea& out) {
    struct Name {
        std::string_view text;
        CartArea area;
    };
    static constexpr Name kNames[] = {{"流水线", CartArea::流水线},
                                      {"柜台", CartArea::柜台},
                                      {"等待点", CartArea::等待点},
                                      {"员工车子显隐点", CartArea::员工车子显隐点}};
    for (const Name& name : kNames) {
        if (text == name.text) {
            out = name.area;
            return true;
        }
    }
    // A number from 0 to 3 is taken as the enum's own value: "2" is accepted, while "4" is refused
    // and leaves out untouched.
    int number = -1;
    if (!sw::bt::ParseField(text, number) || number < 0 || number > 3)
        return false;
    out = static_cast<CartArea>(number);
    return true;
}

bool WaitPipeline::Check() {
    Cart* cart = agent();
    // Tested before asking for a batch, so none is requested without a cart to carry it.
    if (!cart)
        return false;
    PipelineID p;
    ScratchcardID s;
    PipelineManager::Instance().IsFinishCar(p, s, true);
    if (p == PipelineID::None)
        return false;
    cart->Init(p, s);
    return true;
}

void CartSetPos::Declare(sw::bt::NodeSpec<CartSetPos>& fields) {
    fields.Field("area", &CartSetPos::area_, ParseCartArea).Field("outPush", &CartSetPos::outPush_);
}

void CartSetPos::OnStart() {
    Cart* cart = agent();
    if (!cart)
        return;
    switch (area_) {
        case CartArea::流水线:
            cart->SetPipelinePos();
            break;
        case CartArea::柜台:
            cart->SetCountePos();
            break;
        case CartArea::员工车子显隐点:
            cart->SetCartPos(outPush_);
            break;
        default:
            cart->SetCompletePos();
            break;
    }
}

bool CartSetPos::IsWalkBack() const {
    // Fetching the cart has outPush_ set and does not count: he must reach it before he can push a
    // load.
    return !outPush_ && (area_ == CartArea::等待点 || area_ == CartArea::员工车子显隐点);
}

Status CartSetPos::OnUpdate() {
    Cart* cart = agent();
    if (!cart)
        return Status::Failure;
    // A new batch cuts the way back short, so success here does not prove that he arrived.
    if (IsWalkBack() && IsBatchWaiting())
        return Status::Success;
    return cart->IsReach ? Status::Success : Status::Running;
}

void CartInteraction::Declare(sw::bt::NodeSpec<CartInteraction>& fields) {
    fields.Field("area", &CartInteraction::area_, ParseCartArea)
        .Field("waitTime", &CartInteraction::waitTime_);
}

void CartInteraction::OnStart() {
    // The task can run again for a later batch, so its wait starts from zero.
    clock_ = 0;
    Cart* cart = agent();
    if (!cart)
        return;
    if (area_ == CartArea::流水线)
        cart->PickUpCard();
    else if (area_ == CartArea::柜台)
        cart->PutCard();
}

Status CartInteraction::OnUpdate() {
    // With waitTime_ 1 and updates 0.4 apart the clock reads 0.4, 0.8, 1.2 and the third update
    // succeeds; the cards already moved in OnStart.
    clock_ += deltaTime();
    return clock_ >= waitTime_ ? Status::Success : Status::Running;
}

bool JudgmentCartPos::Check() {
    Cart* cart = agent();
    return cart && !cart->IsPush;
}

void RegisterCartTasks() {
    using sw::bt::NodeRegistry;
    NodeRegistry::Register<WaitPipeline>("WaitPipeline");
    NodeRegistry::Register<CartSetPos>("CartSetPos");
    NodeRegistry::Register<CartInteraction>("CartInteraction");
    NodeRegistry::Register<JudgmentCartPos>("JudgmentCartPos");
}
