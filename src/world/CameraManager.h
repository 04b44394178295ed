#pragma once
// The game camera's scripted side: flying to a building before its panel opens, looking at and
// following objects for the tutorial, facing world widgets to the camera, switching scene
// rendering off behind full-screen views, and the player's touch limits.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Object.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/Ease.h"
#include "world/CameraMoves.h"

namespace sw {
class Camera;
class GameObject;
class Transform;
}  // namespace sw

namespace Mirvane {

class TouchCamera;

class CameraManager : public sw::SingletonComponent<CameraManager>,
                      public CameraMoves,
                      public CameraTouch {
public:
    static constexpr float kLookSize = 20;      // orthographic size of object looks and follows
    static constexpr float kFollowHeight = 30;  // above the ground plane, plus the offset
    static constexpr float kWidgetScale = 0.015f;

    // Camera positions per building, indexed by number - 1 (set in the scene).
    std::vector<sw::Vector3> foodOffSets, counterOffSets, pipelineOffSets, EquipOffSets;
    sw::Vector3 officeOffSets{}, lottoOffSets{};
    float moveSpeed = 150;  // world units per second of a building move
    float size = 15;        // orthographic size at the end of a building move

    sw::Vector3 FollowOffset{};
    bool IsReach = false;

    // Building move: saves where the camera was under the returned key, flies and zooms.
    std::string Move2Pos(sw::Vector3 pos, std::function<void()> onReach);
    // Object look: zooms to 20 and stands over the position plus FollowOffset.
    void Move2Pos(sw::Vector3 position);
    // CameraMoves: the building's configured position (MapManager.GetOffSet).
    void Move2Pos(LayerID layer, int index, std::function<void()> onReach) override;
    std::string JustMove2Pos(sw::Vector3 pos, std::function<void()> onReach);
    void Back4Building(const std::string& key);
    // Null stops following.
    void FollowObj(sw::Transform* target);
    void LookAtCamera(sw::Transform& rt) const;

    void EnableCameraTouch(bool enable) override;
    bool IsEnableCameraTouch() const override;
    bool IsEnableCameraMove() const;
    void SetCullingMask(bool isCulling);
    void BigSize();
    void ResetSize();

    // The configured camera position of building number index + 1; zero for other kinds.
    sw::Vector3 OffSet(LayerID layer, int index) const;
    sw::Camera* camera() const { return camera_; }
    TouchCamera* touch() const { return touch_; }

protected:
    void OnAttached() override;
    void Init() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Saved {
        sw::Vector3 position;
        float size;
    };
    void StopMoves();
    std::string Fly(sw::Vector3 pos, std::function<void()> onReach, bool reach);
    void TweenSize(float to, float seconds, sw::tween::Ease ease, bool unscaled);
    float Seconds(sw::Vector3 to) const;
    sw::Vector3 LookPosition(sw::Vector3 target) const;

    sw::Camera* camera_ = nullptr;
    TouchCamera* touch_ = nullptr;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    std::unordered_map<std::string, sw::Vector3> cameraPos_;
    std::unordered_map<std::string, float> cameraFov_;
    sw::Handle<sw::GameObject> follow_;
    bool following_ = false;
    uint64_t nextKey_ = 1;
};

}  // namespace Mirvane
