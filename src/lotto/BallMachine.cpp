#include "lotto/BallMachine.h"

#include <algorithm>

#include "core/Save.h"
#include "lotto/LottoStageManager.h"
#include "lotto/WindTool.h"
#include "platform/base/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace Mirvane {
namespace {

namespace tween = sw::tween;

bool LottoTutorialDone() {
    return Save::Get(keys::LottoGuidance);
}

}  // namespace

void BallMachine::Awake() {
    if (sw::Transform* balls = transform().Find("Balls"))
        for (int i = 0; i < balls->childCount(); ++i)
            Balls.push_back(&balls->GetChild(i)->gameObject());
    if (sw::Transform* paths = transform().Find("Paths"))
        for (int i = 0; i < paths->childCount(); ++i)
            Paths.push_back(paths->GetChild(i));
    if (sw::Transform* blower = transform().Find("WindTool"))
        WindTool = blower->gameObject().GetComponent<Mirvane::WindTool>();
    LottoDrawSlot::Instance().served = this;
    BallMachineSlot::Instance().served = this;
}

void BallMachine::Start() {
    TakeRestPlaces();
    BuildPath();
    if (WindTool)
        WindTool->Init();
    frozen_ = !LottoTutorialDone();
    for (sw::GameObject* ball : Balls)
        SetFrozen(*ball, frozen_);  // during the tutorial: still until it raises the stage
    // A draw still running from before a restart: the balls blow for what is left of it.
    if (LottoStageManager::HasInstance() && LottoStageManager::Instance().IsLottoStageing())
        DoAction();
}

void BallMachine::OnDestroy() {
    drawing_.Kill();
    if (LottoDrawSlot::Instance().served == this)
        LottoDrawSlot::Instance().served = nullptr;
    if (BallMachineSlot::Instance().served == this)
        BallMachineSlot::Instance().served = nullptr;
}

void BallMachine::DoEvent(EventID eventID, const EventArgs& param) {
    Component_Ex::DoEvent(eventID, param);
    if (eventID != EventID::LottoStateChange || !param[0].Is<bool>())
        return;
    if (param[0].As<bool>())
        DoAction();
    else
        Reset();
}

void BallMachine::DoAction() {
    Reset();
    if (WindTool)
        WindTool->Work(true);
}

void BallMachine::DrawBalls() {
    if (WindTool)
        WindTool->Work(false);
    drawing_.Kill();
    drawing_ = tween::NewSequence();
    for (int i = 0; i < kDrawnBalls; ++i) {
        drawing_.AppendCallback([this] { OutBall(); });
        if (i + 1 < kDrawnBalls)
            drawing_.AppendInterval(kBetweenBalls);
    }
    // The end waits for the last ball to land, so the end's reset does not catch one mid-air.
    drawing_.AppendInterval(kFlightSeconds);
    drawing_.AppendCallback(
        [] { EventManager::Instance().Send(EventID::LottoStateChange, {false}); });
    drawing_.SetTarget(this).SetLink(this);
}

void BallMachine::OutBall() {
    const int index = GetRandomBall();
    if (index < 0)
        return;
    sw::GameObject& ball = *Balls[static_cast<size_t>(index)];
    _selectBalls.push_back(&ball);
    BuildPath();
    _ballPath[0] = ball.transform().position();
    SetFrozen(ball, true);  // the flight moves it, not the physics
    tween::DOPath(ball.transform(), std::span(_ballPath).subspan(1), kFlightSeconds,
                  tween::PathType::CatmullRom, kCurveResolution)
        .SetEase(tween::Ease::InQuad)
        .SetTarget(&ball.transform())
        .SetLink(&ball);
}

int BallMachine::GetRandomBall() const {
    const int candidates = static_cast<int>(Balls.size()) - 1;
    if (candidates <= static_cast<int>(_selectBalls.size()))
        return -1;  // every drawable ball is out
    for (;;) {
        const int index = sw::random::Looks().Range(0, candidates);
        if (std::find(_selectBalls.begin(), _selectBalls.end(),
                      Balls[static_cast<size_t>(index)]) == _selectBalls.end())
            return index;
    }
}

void BallMachine::Reset() {
    // The stage has risen where the tutorial put it: the places the frozen balls have now are
    // their rest. Only the first release takes them, so balls that flew out in a draw during
    // the tutorial do not make the chute their rest.
    if (frozen_) {
        frozen_ = false;
        BuildPath();
        _dicDefaultPos.clear();
        TakeRestPlaces();
    }
    for (sw::GameObject* ball : Balls) {
        tween::Kill(&ball->transform());
        auto rest = _dicDefaultPos.find(ball);
        if (rest != _dicDefaultPos.end())
            ball->transform().SetLocalPosition(rest->second);
        SetFrozen(*ball, false);  // back from its flight, or released by the tutorial
        if (auto* body = ball->GetComponent<sw::RigidBody>()) {
            body->SetVelocity({0, 0, 0});
            body->SetAngularVelocity({0, 0, 0});
        }
    }
    _selectBalls.clear();
}

void BallMachine::BuildPath() {
    _ballPath.assign(Paths.size() + 1, sw::Vector3{});
    for (size_t i = 0; i < Paths.size(); ++i)
        _ballPath[i + 1] = Paths[i]->position();
}

void BallMachine::TakeRestPlaces() {
    for (sw::GameObject* ball : Balls)
        _dicDefaultPos[ball] = ball->transform().localPosition();
}

void BallMachine::SetFrozen(sw::GameObject& ball, bool frozen) {
    if (auto* body = ball.GetComponent<sw::RigidBody>()) {
        body->SetUseGravity(!frozen);
        body->SetKinematic(frozen);
    }
}

}  // namespace Mirvane
