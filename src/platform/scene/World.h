#pragma once
// The world: every root object, the frame clock, the routine scheduler, the systems that tick
// each frame, and the single instances created in it. One world is current at a time; a test
// makes its own and the next world starts clean.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Time.h"
#include "platform/scene/FrameOrder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RoutineScheduler.h"

namespace sw {

// Anything made once per world and freed with it (plain single instances).
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world. Creating a world makes it current; destroying it restores the previous.
    static World& Current();
    static World* CurrentOrNull();
    // Changes whenever a new world is created, so cached single instances know to start again.
    uint64_t epoch() const { return epoch_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }

    // Objects ---------------------------------------------------------------------------
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Holds the single instances; it survives scene changes.
    GameObject& persistentRoot();
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Finds an active object by name through every root (depth-first), like the engine's Find.
    GameObject* Find(std::string_view name) const;
    // The object goes at the end of the frame (after OnDisable and OnDestroy run).
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    size_t objectCount() const { return objectCount_; }

    // Frame -----------------------------------------------------------------------------
    // One frame: clock, input, fixed steps, updates, crowd, late updates, end of frame,
    // render, then deferred destruction.
    void Frame();
    // What the last frame cost on the steady clock, apart from drawing: everything but the
    // Render phase (the game's logic, for the budget figures).
    double lastLogicSeconds() const { return lastLogicSeconds_; }
    // Runs `frames` frames; with a virtual real clock, advances it by dt before each frame.
    void Step(int frames, double dt, VirtualClock* clock);
    using SystemTick = std::function<void()>;
    // Returns an id that RemoveSystem takes.
    // Systems in the same slot run in the order they were added.
    uint64_t AddSystem(FrameSlot slot, SystemTick tick);
    void RemoveSystem(uint64_t id);

    // Single instances ------------------------------------------------------------------
    template <class T>
    T& AddService(std::unique_ptr<T> service) {
        T& ref = *service;
        services_.push_back(std::move(service));
        return ref;
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // Removes the object from its parent or from the roots and hands it over.
    std::unique_ptr<GameObject> TakeObject(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object);

    struct System {
        uint64_t id;
        FramePhase phase;
        int order;
        SystemTick tick;
    };

    void RunSystems(FramePhase phase);
    void RunStarts();
    void ForEachBehaviour(int call, void (*run)(Component&));
    void OnEnabled(Component& c);   // joins the call lists
    void OnDisabled(Component& c);  // leaves them
    void FlushDestroyed();
    void TearDown(GameObject& object);  // OnDisable/OnDestroy through a subtree

    Time time_;
    double lastLogicSeconds_ = 0;
    RoutineScheduler routines_{time_};
    std::vector<std::unique_ptr<GameObject>> roots_;
    GameObject* persistentRoot_ = nullptr;
    // Enabled components on active objects in the order they were enabled, one list for each
    // frame call, without those whose class leaves that call alone.
    std::array<std::vector<Component*>, 3> callLists_;
    std::vector<Component*> pendingStart_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> destroyComponentQueue_;
    std::vector<System> systems_;
    std::vector<std::unique_ptr<WorldService>> services_;
    double fixedAccumulator_ = 0;
    uint64_t epoch_ = 0;
    uint64_t nextSystemId_ = 1;
    size_t objectCount_ = 0;
    bool systemsDirty_ = false;
    World* previous_ = nullptr;
    bool tearingDown_ = false;
};

}  // namespace sw
