#pragma once
// The scene side of the shop's map: the clickable building areas by name and by kind, the named
// effects under "Particles", the scenery that follows progress (car-park board and blockers,
// cashier desks, lotto stage, line extension, office door) and tap-to-focus on buildings.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Singleton.h"
#include "world/LayerBase.h"
#include "world/MapEffects.h"

namespace sw {
class ParticleSystem;
}

namespace Mirvane {

class MapManager : public sw::SingletonComponent<MapManager>, public MapEffects {
public:
    // The capacity board's place by car-park size 1..3.
    static constexpr std::array<sw::Vector3, 3> kBoardPos{
        {{-5, 0, 0}, {-5, 0, 16}, {-5, 0, 27.5f}}};
    // Press and release closer than this (in the camera's screen space) make a tap.
    static constexpr float kTapTolerance = 400;
    static constexpr float kOfficeDoorOpen = 120;

    LayerBase* GetLayer(LayerID layerID, NumberID numberID);
    LayerBase* GetLayer(const std::string& key);
    const std::vector<LayerBase*>& layers() const { return layers_; }
    sw::Vector3 GetOffSet(LayerID layerID, int index) const;

    void PlayParticle(std::string_view key) override;
    void StopParticle(std::string_view key) override;
    void TintParticle(std::string_view key, std::string_view hexColor) override;
    bool HasParticle(std::string_view key) const;
    void ParticleInit();
    void ChangeOfficeDoor(bool open);

    // Scenery found by name under the map (null when the scene lacks it).
    sw::GameObject* board = nullptr;
    sw::GameObject* texBoardNumber = nullptr;
    sw::GameObject* officeDoor = nullptr;
    sw::GameObject* lottoUnlock = nullptr;
    sw::GameObject* lotto = nullptr;
    sw::GameObject* pipelineExtendDoor = nullptr;
    sw::GameObject* door = nullptr;
    std::vector<sw::GameObject*> park, cashier, pipelineExtendEquip;

    // Tap to focus. The unlock rules decide which buildings may be clicked and open a
    // building's panel once the camera is there; until they are installed every building may be
    // clicked and arriving only logs. tapAllowed is false while the tutorial runs.
    std::function<bool(LayerBase&)> canClickPos;
    std::function<void(LayerBase&)> clickPos;
    std::function<bool()> tapAllowed;
    bool OnPointer(const sw::PointerEvent& e);

protected:
    void OnAttached() override;
    void Init() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GatherLayers();
    void GatherScenery();
    bool IsTap(sw::Vector2 press, sw::Vector2 release) const;

    std::vector<LayerBase*> layers_;
    std::unordered_map<std::string, LayerBase*> layerMap_;
    std::unordered_map<std::string, std::vector<sw::ParticleSystem*>> particleMap_;
    sw::InputSubscription pointer_;
    LayerBase* curSelect_ = nullptr;
    bool isHitLayer_ = false;
    sw::Vector2 clickPos_{};
};

}  // namespace Mirvane
