#pragma once
// Base of every moving agent (customers, the rich man, cars, carts, the paper truck): one
// movement order at a time towards a waypoint with an arrival callback, walk and idle
// animations, and the head bubble.
//
// The pool hands the agent out through OnCreate: it joins PointManager's batched movement step
// and gives its NavAgent MoveSpeed as top speed; OnRecycle and destruction leave the batch.
//
// An order to a missing waypoint (PointManager has logged the miss), an agent without a
// NavAgent, or a walk the navmesh cannot make is refused: the agent stands still and counts as
// arrived at the next movement step, where the arrival callback runs as usual, so behaviour
// trees waiting on IsReach never hang.
//
// No arrival depends on one agent pushing another out of the way. Places handed out to one
// agent at a time (standing points, queue places) keep the template's tight arrive distance;
// a marker several agents are sent to at once counts as reached within a distance that grows
// with the crowd there (CrowdTolerance). A watchdog is the last line: an order that makes no
// progress for kStallSeconds is logged once, counted, and taken as arrived.
#include <functional>
#include <string>

#include "core/PoolObj.h"
#include "customers/AgentTypes.h"
#include "floor/Areas.h"
#include "floor/PointManager.h"
#include "platform/timer/Timer.h"
#include "platform/tween/Tween.h"

namespace sw {
class Animator;
class NavAgent;
}  // namespace sw

namespace Mirvane {

class HeadTips;

class AIComponent : public PoolObj, public MoveAgent {
public:
    using Callback = std::function<void()>;

    // Top speed given to the NavAgent when handed out (templates may set it).
    float MoveSpeed = 2.5f;
    // The current movement order has arrived.
    bool IsReach = false;

    const std::string Walk = "walk";
    const std::string Idle = "idle";
    const std::string Jump = "jump";
    const std::string Run = "run";

    void OnCreate(const std::string& poolName) override;
    void OnRecycle() override;

    // Slot in a movement batch that indexes its agents; PointManager keys agents by pointer,
    // so this stays -1 there.
    virtual int EntityIndex() const { return entityIndex_; }
    virtual void SetEntityIndex(int index) { entityIndex_ = index; }
    // Credits and shows a paid amount, truncated toward zero to a whole number.
    virtual void ShowPay(double value);
    // How close to a target counts as arrived when an order gives none: the agent template's.
    static constexpr float kOwnTolerance = -1;
    // Walks to target on the one walkable graph of `range`; onReach runs once on arrival.
    // tolerance (metres) loosens arrival for places many agents pass at once, where the tight
    // tolerance of a stop would leave them jostling round the point for ever.
    // A place handed to this agent alone (a standing point, a queue place) keeps its tight
    // arrival however many others pass or once aimed at it.
    enum class Sharing { Crowd, Exclusive };
    virtual void SetPos(PointNode* target, PathRange range, Callback onReach = {},
                        float tolerance = kOwnTolerance, Sharing sharing = Sharing::Crowd);
    virtual std::string GetAnimName() { return Idle; }
    virtual std::string GetIdleName() { return Idle; }
    // Plays a state (one already playing keeps running); onComplete runs after one clip length
    // divided by the animator's speed.
    virtual void PlayAnim(const std::string& clip, Callback onComplete = {});
    // Hook after a state starts; cars use it.
    virtual void DoPlayAnim(const std::string& clip) { (void)clip; }

    void ChangeMoveSpeed(float speed);
    void ShowEmoji(EmojiType emoji, float time);
    // One of the three unhappy faces, drawn uniformly.
    void ShowUnHappy(float time);
    void HideUnHappy();
    sw::tween::Tween ShowProgress(float time, Callback callback);

    // One batched movement step (PointManager).
    void OnMoveUpdate() override;

    // Game seconds without progress towards the goal after which the watchdog moves an agent
    // on: far beyond any healthy walk, which always closes in on its goal.
    static constexpr double kStallSeconds = 45;
    // How close to a marker counts as there when `sharing` agents (this one included) will
    // stand there: the radius a crowd of that many agents of `radius` fills round the point.
    // The crowd counts those already standing there, so it builds up from the point outwards.
    static float CrowdTolerance(float ownTolerance, float radius, int sharing);
    // Where the agent is in its errand, for the watchdog's log and the run summary.
    virtual std::string DescribeState() const { return {}; }
    // Length of the first clip of that name, 0 when none.
    float GetAnimatorLength(const std::string& name);

    sw::NavAgent* navAgent() const { return _ai; }
    HeadTips* headTips() const { return _tips; }
    sw::Animator* animator();

protected:
    void OnDestroy() override;

    sw::NavAgent* _ai = nullptr;
    HeadTips* _tips = nullptr;
    sw::Animator* _anim = nullptr;
    Callback _onReach;

private:
    void JoinBatch();
    void LeaveBatch();
    void Arrive();
    void SettleAt(PointNode* node);
    // True when the watchdog has just moved the agent on.
    bool Stalled(float distance);

    bool animLooked_ = false;
    bool inBatch_ = false;
    bool refused_ = false;       // the current order could not be given; arrives next step
    float ownTolerance_ = -1;    // the template's arrive distance, read once
    float orderTolerance_ = -1;  // what the current order asked for
    Sharing sharing_ = Sharing::Crowd;
    PathRange range_ = PathRange::室内;  // the graph the current order walks on
    bool replanned_ = false;             // planned again since its last progress
    PointNode* target_ = nullptr;        // the marker of the current or last order
    PointNode* settledAt_ = nullptr;     // the marker it stands at, counted in its crowd
    float bestDistance_ = 0;             // closest the current order has come to its goal
    double progressSince_ = 0;           // game time of the last progress
    int entityIndex_ = -1;
    sw::timer::Timer animTimer_;
};

}  // namespace Mirvane
