#pragma once
// The ball machine under the lotto stage: its balls lie still in the glass dome until a draw
// opens, tumble in the blower while it runs, and when the selling time is up five of them
// (never the last) fly out one by one along the chute's path. When the fifth has landed the
// machine announces the end of the draw (LottoStateChange false).
//
// The scene gives it three children: "Balls" (each ball a rigid body on the balls' layer),
// "Paths" (the points a drawn ball flies through, in order) and "WindTool" (the blower).
#include <map>
#include <vector>

#include "core/Component_Ex.h"
#include "lotto/LottoDraw.h"
#include "map/MapPanels.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace sw {
class GameObject;
}

namespace Mirvane {

class WindTool;

class BallMachine : public Component_Ex, public BallMachineReset, public LottoDraw {
public:
    static constexpr int kDrawnBalls = 5;
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kBetweenBalls = 0.5f;
    static constexpr int kCurveResolution = 10;

    std::vector<sw::GameObject*> Balls;
    std::vector<sw::Transform*> Paths;
    Mirvane::WindTool* WindTool = nullptr;

    // The drawn ball's start, then every path point (world positions).
    std::vector<sw::Vector3> _ballPath;
    std::vector<sw::GameObject*> _selectBalls;
    // Each ball's rest place, local to the balls' parent so a moving stage carries it.
    std::map<sw::GameObject*, sw::Vector3> _dicDefaultPos;

    // A draw opened: the balls back to rest, then the blower on.
    void DoAction();
    // Every ball back at its rest place and nothing drawn. During the lotto tutorial the balls
    // are frozen; this releases them (the stage has risen) and takes their places as rest.
    void Reset() override;
    // The selling time is up: blower off, five balls out, then the end of the draw.
    void DrawBalls() override;
    void OutBall();
    // An index into Balls, never the last one, not drawn yet.
    int GetRandomBall() const;

    bool drawing() const { return drawing_.IsActive(); }
    bool frozen() const { return frozen_; }

    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildPath();
    void TakeRestPlaces();
    static void SetFrozen(sw::GameObject& ball, bool frozen);

    bool frozen_ = false;  // held still by the tutorial until its first reset
    sw::tween::Sequence drawing_;
};

}  // namespace Mirvane
