#include "customers/AIComponent.h"

#include <cmath>
#include <cstdio>

#include "customers/HeadTips.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Mirvane {

void AIComponent::OnCreate(const std::string& poolName) {
    PoolObj::OnCreate(poolName);
    _ai = gameObject().GetComponent<sw::NavAgent>();
    JoinBatch();
    if (_ai)
        _ai->SetSpeed(MoveSpeed);
    animator();
    _tips = gameObject().GetComponentInChildren<HeadTips>(true);
    _onReach = {};
    IsReach = false;
    refused_ = false;
}

namespace {

// Of discs packed as densely as a jostling crowd manages (hexagonal packing fills 0.91 of the
// plane), with slack for the gaps a crowd on the move leaves. Most markers stand against a
// shelf, a desk or a wall, so the crowd has half a disc round the point, not a whole one.
constexpr float kCrowdPacking = 0.9f;
constexpr float kCrowdSlack = 1.5f;
constexpr float kHalfDisc = 2;
// Closing in by less than this is no progress (agents shuffle inside a crowd).
constexpr float kProgressStep = 0.25f;
// A walker this close to a shared marker and held up this long is there.
constexpr float kNearEnough = 1.5f;
constexpr double kHeldUpSeconds = 2;
// Seconds without progress before a walk is planned again.
constexpr double kReplanSeconds = 10;

float FlatDistance(sw::Vector3 a, sw::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

std::string Describe(sw::Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return text;
}

}  // namespace

float AIComponent::CrowdTolerance(float ownTolerance, float radius, int sharing) {
    if (sharing <= 1)
        return ownTolerance;
    const float crowd =
        radius * kCrowdSlack * std::sqrt(kHalfDisc * static_cast<float>(sharing) / kCrowdPacking);
    return std::max(ownTolerance, crowd);
}

void AIComponent::SettleAt(PointNode* node) {
    if (node == settledAt_)
        return;
    if (PointManager::HasInstance()) {
        PointManager::Instance().Unaim(settledAt_);
        PointManager::Instance().Aim(node);
    }
    settledAt_ = node;
}

void AIComponent::OnRecycle() {
    SettleAt(nullptr);
    target_ = nullptr;
    LeaveBatch();
    _onReach = {};
    animTimer_.Cancel();
    if (_ai)
        _ai->Stop();
}

void AIComponent::OnDestroy() {
    SettleAt(nullptr);
    LeaveBatch();
    PoolObj::OnDestroy();
}

void AIComponent::JoinBatch() {
    if (inBatch_)
        return;
    PointManager::Instance().AddMover(this);
    inBatch_ = true;
}

void AIComponent::LeaveBatch() {
    if (!inBatch_)
        return;
    inBatch_ = false;
    // At world teardown the manager may already be gone; it then holds no list to leave.
    if (PointManager::HasInstance())
        PointManager::Instance().RemoveMover(this);
}

sw::Animator* AIComponent::animator() {
    if (!animLooked_) {
        animLooked_ = true;
        _anim = gameObject().GetComponentInChildren<sw::Animator>(true);
    }
    return _anim;
}

void AIComponent::ShowPay(double value) {
    // Bills are paid in whole units: 41.7 is credited as 41.
    const int whole = static_cast<int>(value);
    if (_tips) {
        _tips->ShowPay(whole);
        return;
    }
    // Without a bubble the money still arrives; only the display is missing.
    sw::log::Warning(gameObject().name() + "没有头顶气泡, 无法显示收款");
    HeadTips::CreditBill(whole);
}

void AIComponent::SetPos(PointNode* target, PathRange range, Callback onReach, float tolerance,
                         Sharing sharing) {
    sharing_ = sharing;
    _onReach = {};
    IsReach = false;
    refused_ = false;
    _onReach = std::move(onReach);
    // Setting off frees the agent's place in the crowd where it stood.
    SettleAt(nullptr);
    target_ = target && _ai ? target : nullptr;
    if (!target || !_ai) {
        if (!_ai)
            sw::log::Error(gameObject().name() + "没有NavAgent组件, 无法移动");
        refused_ = true;
        return;
    }
    if (ownTolerance_ < 0)
        ownTolerance_ = _ai->arriveDistance();  // before any order changed it
    orderTolerance_ = tolerance >= 0 ? tolerance : ownTolerance_;
    range_ = range;
    replanned_ = false;
    _ai->SetArriveDistance(orderTolerance_);
    if (!_ai->SetDestination(target->Position(), GraphMask(range)))
        refused_ = true;
    bestDistance_ = FlatDistance(transform().position(), target->Position());
    progressSince_ = world().time().time();
    PlayAnim(GetAnimName());
}

void AIComponent::OnMoveUpdate() {
    if (IsReach)
        return;
    if (refused_) {
        Arrive();
        return;
    }
    if (!_ai)
        return;
    if (_ai->status() == sw::NavStatus::Unreachable) {
        Arrive();
        return;
    }
    if (_ai->reached() || !target_) {
        Arrive();
        return;
    }
    const float distance = FlatDistance(transform().position(), target_->Position());
    const int sharing = sharing_ == Sharing::Exclusive || !PointManager::HasInstance()
                            ? 1
                            : PointManager::Instance().AimCount(target_) + 1;
    if (distance <= CrowdTolerance(orderTolerance_, _ai->radius(), sharing)) {
        Arrive();
        return;
    }
    // Others who stand near a shared marker on errands of their own (a customer at the next
    // counter spot, say) are not in its crowd count: close by and held up counts as there.
    if (sharing_ == Sharing::Crowd && distance <= kNearEnough &&
        world().time().time() - progressSince_ >= kHeldUpSeconds) {
        Arrive();
        return;
    }
    if (Stalled(distance))
        return;
    PlayAnim(GetAnimName());  // a running state keeps playing
}

bool AIComponent::Stalled(float distance) {
    const double now = world().time().time();
    if (distance < bestDistance_ - kProgressStep) {
        bestDistance_ = distance;
        progressSince_ = now;
        replanned_ = false;
        return false;
    }
    // A walk that has stopped closing in is planned again from where the agent stands once:
    // a crowd can push a walker off the corridor it planned, and it then steers round a
    // corner it can no longer reach.
    if (!replanned_ && now - progressSince_ >= kReplanSeconds) {
        replanned_ = true;
        if (_ai->SetDestination(target_->Position(), GraphMask(range_)))
            return false;
    }
    if (now - progressSince_ < kStallSeconds)
        return false;
    std::string state = DescribeState();
    sw::log::Warning("看门狗: " + gameObject().name() + " 在 " + Describe(transform().position()) +
                     " 前往 " + target_->gameObject().name() + " " +
                     std::to_string(static_cast<int>(now - progressSince_)) + " 秒没有进展" +
                     (state.empty() ? "" : ", 状态 " + state) + "; 视为已到达");
    if (PointManager::HasInstance())
        ++PointManager::Instance().watchdogMoves;
    Arrive();
    return true;
}

void AIComponent::Arrive() {
    IsReach = true;
    SettleAt(target_);
    refused_ = false;
    PlayAnim(GetIdleName());
    if (_ai)
        _ai->Stop();
    // The callback may give the next order, which sets a new one.
    Callback done = std::move(_onReach);
    _onReach = {};
    if (done)
        done();
}

void AIComponent::PlayAnim(const std::string& clip, Callback onComplete) {
    sw::Animator* anim = animator();
    if (!anim)
        return;
    anim->Play(clip);
    DoPlayAnim(clip);
    if (!onComplete)
        return;
    const float speed = anim->speed();
    const double wait = speed > 0 ? GetAnimatorLength(clip) / speed : 0;
    animTimer_ = sw::timer::After(wait, std::move(onComplete), sw::timer::TimeMode::Game, this);
}

float AIComponent::GetAnimatorLength(const std::string& name) {
    sw::Animator* anim = animator();
    return anim ? anim->GetClipLength(name) : 0;
}

void AIComponent::ChangeMoveSpeed(float speed) {
    MoveSpeed = speed;
    if (_ai)
        _ai->SetSpeed(speed);
}

void AIComponent::ShowEmoji(EmojiType emoji, float time) {
    if (_tips)
        _tips->ShowEmoji(emoji, time);
}

void AIComponent::ShowUnHappy(float time) {
    const int face = sw::random::Looks().Range(1, 4);
    ShowEmoji(static_cast<EmojiType>(static_cast<int>(EmojiType::emoji2) + face), time);
}

void AIComponent::HideUnHappy() {
    if (_tips)
        _tips->HideUnHappy();
}

sw::tween::Tween AIComponent::ShowProgress(float time, Callback callback) {
    if (_tips)
        return _tips->ShowProgress(time, std::move(callback));
    if (callback)
        callback();
    return {};
}

}  // namespace Mirvane
