/*
 * Indexes the shop map's children, then answers lookups, plays named effects and turns taps on
 * buildings into camera moves. Init fills the layer list, the scenery pointers and the particle
 * table that the other methods read, so it has to come before them. The map also publishes itself
 * in MapEffectsSlot, the route by which the free functions in MapEffects.h reach its effects. A
 * press remembers a building, and a close enough release sends the camera there with a callback
 * that reports the click.
 */
#include "world/MapManager.h"

#include "core/Colors.h"
#include "core/Save.h"
#include "platform/base/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "world/CameraManager.h"

namespace Mirvane {

using sw::GameObject;
using sw::Vector3;

SW_REGISTER_COMPONENT(MapManager);

namespace {

GameObject* FindBelow(const GameObject& root, std::string_view name) {
    sw::Transform* t = root.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// The latest map to attach takes the effects slot, even when another one still holds it.
void MapManager::OnAttached() {
    SingletonComponent::OnAttached();
    MapEffectsSlot::Instance().served = this;
}

void MapManager::Init() {
    // A rule installed before Init is kept. The default refuses taps until the saved
    // FinishGuidance flag is set.
    if (!tapAllowed)
        tapAllowed = [] { return Save::Get(keys::FinishGuidance); };
    GatherLayers();
    GatherScenery();
    ParticleInit();
}

void MapManager::Start() {
    Instance();  // a map placed by the scene initialises before its first frame
}

// The listener captures this, so the subscription must not outlive the component's enabled time;
// OnDisable drops it.
void MapManager::OnEnable() {
    pointer_ = sw::Input::Instance().AddPointerListener(
        sw::InputLayer::World, [this](const sw::PointerEvent& e) { return OnPointer(e); }, 50);
}

void MapManager::OnDisable() {
    pointer_.Reset();
}

void MapManager::OnDestroy() {
    // Clears the slot only if it still points here, so a replacement map that attached before this
    // one was destroyed stays in service.
    if (MapEffectsSlot::Instance().served == this)
        MapEffectsSlot::Instance().served = nullptr;
}

void MapManager::GatherLayers() {
    layers_ = gameObject().GetComponentsInChildren<LayerBase>(true);
    layerMap_.clear();
    for (LayerBase* layer : layers_) {
        const std::string& name = layer->gameObject().name();
        // emplace keeps the first entry, so lookup by a duplicated name returns the first layer
        // found. The later one remains in layers_ and can still be reached by its kind and number.
        if (!layerMap_.emplace(name, layer).second)
            sw::log::Error("MapManager: layer名字重复 " + name);
    }
}

void MapManager::GatherScenery() {
    const GameObject& root = gameObject();
    board = FindBelow(root, "CarParkBoard");
    texBoardNumber = FindBelow(root, "BoardText");
    officeDoor = FindBelow(root, "OfficeDoor");
    lottoUnlock = FindBelow(root, "LottoUnlock");
    lotto = FindBelow(root, "LottoStage");
    pipelineExtendDoor = FindBelow(root, "PipelineExtendDoor");
    door = FindBelow(root, "PipelineDoor");
    park.clear();
    // A missing block is stored as null rather than skipped, so indices 0 and 1 keep matching the
    // block numbers.
    for (const char* name : {"ParkBlock_0", "ParkBlock_1"})
        park.push_back(FindBelow(root, name));
    cashier.clear();
    // Numbering starts at 1 and the search stops at the first gap: with desks 1, 2 and 4 the list
    // holds two, and desk n sits at index n - 1.
    for (int i = 1; GameObject* desk = FindBelow(root, "Cashier_" + std::to_string(i)); ++i)
        cashier.push_back(desk);
    pipelineExtendEquip.clear();
    if (GameObject* extend = FindBelow(root, "PipelineExtendEquip"))
        for (int i = 0; i < extend->transform().childCount(); ++i)
            pipelineExtendEquip.push_back(&extend->transform().GetChild(i)->gameObject());
}

// Scans in gathered order and returns the first match. Null is a normal result here, after a log
// entry, so callers must check it.
LayerBase* MapManager::GetLayer(LayerID layerID, NumberID numberID) {
    for (LayerBase* layer : layers_)
        if (layer->layerID == layerID && layer->numberID == numberID)
            return layer;
    sw::log::Error("不能找到layerID为" + std::to_string(static_cast<int>(layerID)) + ",NumberID为" +
                   std::to_string(static_cast<int>(numberID)) + "的layer");
    return nullptr;
}

// Keys are the object names as they were when GatherLayers ran; renaming an object later does not
// change its key.
LayerBase* MapManager::GetLayer(const std::string& key) {
    if (auto it = layerMap_.find(key); it != layerMap_.end())
        return it->second;
    sw::log::Error("不能找到layerID为" + key);
    return nullptr;
}

Vector3 MapManager::GetOffSet(LayerID layerID, int index) const {
    if (!CameraManager::HasInstance())
        return {};
    return CameraManager::Instance().OffSet(layerID, index);
}

// Each direct child of "Particles" is one effect, keyed by its name and holding the systems
// gathered from it. If two children share a name, the later one replaces the earlier. Without the
// group the table stays empty and the "TV" effect is not requested.
void MapManager::ParticleInit() {
    particleMap_.clear();
    GameObject* group = FindBelow(gameObject(), "Particles");
    if (!group)
        return;
    for (int i = 0; i < group->transform().childCount(); ++i) {
        GameObject& effect = group->transform().GetChild(i)->gameObject();
        auto systems = effect.GetComponentsInChildren<sw::ParticleSystem>(true);
        // Stops and clears each system before the list is moved into the table, so effects begin
        // silent whatever state the scene gave them.
        for (sw::ParticleSystem* system : systems)
            system->Stop(sw::ParticleStop::StopEmittingAndClear);
        particleMap_[effect.name()] = std::move(systems);
    }
    PlayParticle("TV");
}

bool MapManager::HasParticle(std::string_view key) const {
    return particleMap_.contains(std::string(key));
}

void MapManager::PlayParticle(std::string_view key) {
    auto it = particleMap_.find(std::string(key));
    if (it == particleMap_.end()) {
        sw::log::Error("MapManager找不到" + std::string(key) + "的特效");
        return;
    }
    for (sw::ParticleSystem* system : it->second)
        system->Play();
}

void MapManager::StopParticle(std::string_view key) {
    auto it = particleMap_.find(std::string(key));
    // Unlike PlayParticle, which passes over a known effect with no systems in silence, stopping
    // one is logged as not found.
    if (it == particleMap_.end() || it->second.empty()) {
        sw::log::Error("MapManager找不到" + std::string(key) + "的特效可以停止播放");
        return;
    }
    for (sw::ParticleSystem* system : it->second)
        system->Stop();
}

void MapManager::TintParticle(std::string_view key, std::string_view hexColor) {
    auto it = particleMap_.find(std::string(key));
    if (it == particleMap_.end()) {
        sw::log::Error("MapManager找不到" + std::string(key) + "的特效");
        return;
    }
    const sw::Color dye = HexToColor(hexColor);
    // Both ends of the start colour get the same value, which leaves no spread between them.
    for (sw::ParticleSystem* system : it->second)
        system->settings().startColor = {dye, dye};
}

void MapManager::ChangeOfficeDoor(bool open) {
    if (!officeDoor)
        return;
    sw::tween::DOLocalRotate(officeDoor->transform(), {0, open ? kOfficeDoorOpen : 0, 0}, 0.25f);
}

// The tolerance applies to the distance after the camera's conversion, not to raw pointer travel.
// The comparison is strict, so a distance of exactly kTapTolerance is no tap, and without a main
// camera nothing is.
bool MapManager::IsTap(sw::Vector2 press, sw::Vector2 release) const {
    sw::Camera* cam = sw::Camera::main();
    if (!cam)
        return false;
    Vector3 a = cam->WorldToScreenPoint({press.x, press.y, 0});
    Vector3 b = cam->WorldToScreenPoint({release.x, release.y, 0});
    return sw::Vector2::Distance({a.x, a.y}, {b.x, b.y}) < kTapTolerance;
}

// Returns false on every path, so the map does not claim the pointer even when it acts on a tap.
bool MapManager::OnPointer(const sw::PointerEvent& e) {
    if (tapAllowed && !tapAllowed())
        return false;
    if (e.phase == sw::PointerPhase::Down) {
        sw::Camera* cam = sw::Camera::main();
        if (!cam)
            return false;
        sw::Ray ray = cam->ScreenPointToRay(e.position);
        // The mask admits only the building layer, so objects on other layers in front of a
        // building do not block the pick.
        auto hit = sw::PhysicsWorld::Instance().Raycast(ray.origin, ray.direction,
                                                        sw::LayerBit(LayerBase::kPhysicsLayer));
        LayerBase* layer =
            hit && hit->gameObject ? hit->gameObject->GetComponent<LayerBase>() : nullptr;
        // curSelect_ keeps the last building hit even if a later press misses or is refused by
        // canClickPos. isHitLayer_ is what arms the tap, so the release tests both.
        if (layer) {
            curSelect_ = layer;
            if (!canClickPos || canClickPos(*layer)) {
                isHitLayer_ = true;
                clickPos_ = e.position;
            }
        }
        return false;
    }
    if (e.phase != sw::PointerPhase::Up && e.phase != sw::PointerPhase::Cancel)
        return false;
    LayerBase* layer = curSelect_;
    bool tap =
        isHitLayer_ && layer && e.phase == sw::PointerPhase::Up && IsTap(clickPos_, e.position);
    // Reset before the tap result is acted on, so a cancelled press or a long drag cannot stay
    // armed for the next release.
    isHitLayer_ = false;
    clickPos_ = {};
    if (!tap)
        return false;
    // The camera's index is the building number less one: number 3 is sent as index 2.
    MoveCameraToBuilding(layer->layerID, static_cast<int>(layer->numberID) - 1,
                         [this, handle = sw::Handle<GameObject>(&layer->gameObject())] {
                             // The building may be destroyed while the camera is under way, so it
                             // is looked up again through the handle instead of keeping a raw
                             // pointer. If it is gone, nothing is clicked.
                             GameObject* object = handle.Get();
                             LayerBase* target =
                                 object ? object->GetComponent<LayerBase>() : nullptr;
                             if (!target)
                                 return;
                             if (clickPos)
                                 clickPos(*target);
                             else
                                 sw::log::Info("点击了" + object->name() + ", 面板由解锁规则打开");
                         });
    return false;
}

}  // namespace Mirvane
