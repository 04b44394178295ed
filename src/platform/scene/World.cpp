/*
 * Runs the scene frame by frame and owns its root objects, services and systems. Enabling a
 * component puts it on the list of each frame call it takes part in and, until it has started, on
 * the pending starts, which Frame empties before it walks those lists. Disabling only blanks a
 * list entry, and the next walk closes the gap. Destroy likewise only queues; FlushDestroyed does
 * the work once the frame is drawn. Worlds are chained through previous_, so destroying the
 * current one brings back the one before.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <chrono>

#include "platform/base/Log.h"

namespace sw {
namespace {
World* gCurrent = nullptr;
uint64_t gEpoch = 0;
constexpr int kMaxFixedStepsPerFrame = 8;  // past this the game slows down rather than spirals
}  // namespace

// Epochs start at 1, which leaves 0 for a handle that belongs to no world.
World::World() : epoch_(++gEpoch), previous_(gCurrent) {
    gCurrent = this;
}

// The roots are first torn down and only then freed, so an OnDestroy can still reach objects under
// another root. The current world is switched last, after the callbacks have run.
World::~World() {
    tearingDown_ = true;
    for (auto& root : roots_)
        TearDown(*root);
    roots_.clear();
    persistentRoot_ = nullptr;
    // Services go after the objects (agents leave the crowd first), newest first.
    while (!services_.empty())
        services_.pop_back();
    systems_.clear();
    if (gCurrent == this)
        gCurrent = previous_;
}

World& World::Current() {
    if (!gCurrent) {
        log::Error("no world exists; create a World before using the scene");
        std::abort();
    }
    return *gCurrent;
}

World* World::CurrentOrNull() {
    return gCurrent;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    if (parent)
        parent->AttachChild(std::move(object));
    else
        roots_.push_back(std::move(object));
    // The object is placed first and then told whether its surroundings are active: a child takes
    // its parent's state, a root counts as under an active one.
    raw->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    return raw;
}

GameObject& World::persistentRoot() {
    if (!persistentRoot_)
        persistentRoot_ = CreateGameObject("[Persistent]");
    return *persistentRoot_;
}

// Returns null when the object has no parent and is not among the roots either. The caller becomes
// the owner, so dropping the result frees the object.
std::unique_ptr<GameObject> World::TakeObject(GameObject& object) {
    if (Transform* p = object.transform().parent())
        return p->DetachChild(object);
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end())
        return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->transform().parent_ = nullptr;
    // The cached world matrix may still include the old parent's placement.
    object->transform().MarkDirty();
    roots_.push_back(std::move(object));
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& r : roots_) {
        // Nothing under an inactive root can be active, so its subtree is not searched.
        if (!r->activeInHierarchy())
            continue;
        if (r->name() == name)
            return r.get();
        if (Transform* t = r->transform().Find(name); t && t->gameObject().activeInHierarchy())
            return &t->gameObject();
    }
    return nullptr;
}

// Lifecycle bookkeeping --------------------------------------------------------------------

void World::OnEnabled(Component& c) {
    c.enabledCalled_ = true;
    for (int call = 0; call < Component::kFrameCalls; ++call) {
        if (c.LeavesAlone(call))
            continue;
        std::vector<Component*>& list = callLists_[static_cast<size_t>(call)];
        // The slot is the entry's index: joining a list of five gives slot 5, and OnDisabled can
        // blank it without a search.
        c.callSlot_[static_cast<size_t>(call)] = static_cast<int>(list.size());
        list.push_back(&c);
    }
    // Queued before OnEnable runs, so if OnEnable switches the component off again, OnDisabled
    // finds this entry and the list entries to remove.
    if (!c.started_)
        pendingStart_.push_back(&c);
    c.OnEnable();
}

void World::OnDisabled(Component& c) {
    c.enabledCalled_ = false;
    for (size_t call = 0; call < callLists_.size(); ++call) {
        // Erasing would shift the entries under a running ForEachBehaviour and make other
        // components' slots wrong, so the entry is blanked. A slot of -1 means not on that list.
        int& slot = c.callSlot_[call];
        if (slot >= 0)
            callLists_[call][static_cast<size_t>(slot)] = nullptr;
        slot = -1;
    }
    std::erase(pendingStart_, &c);
    c.OnDisable();
}

void World::RunStarts() {
    // Start may enable more components; they start in this same pass.
    while (!pendingStart_.empty()) {
        // Swapped out because a Start that enables components pushes onto pendingStart_ during the
        // loop.
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // Every entry is live: OnDisabled and teardown take components off this list.
            if (c->started_ || !c->enabledCalled_)
                continue;
            // Set before the call, so a Start that switches its own component off and on does not
            // queue it twice.
            c->started_ = true;
            c->Start();
        }
    }
}

void World::ForEachBehaviour(int call, void (*run)(Component&)) {
    std::vector<Component*>& list = callLists_[static_cast<size_t>(call)];
    // Components enabled during the pass join at the end and wait for the next one.
    const size_t count = list.size();
    // Goes by index because a callback may grow the list and move its storage. A component enabled
    // since the last RunStarts has not started, so it is passed over.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->started_)
            run(*c);
    }
    // Compact the holes left by components that switched off or left this call alone.
    size_t out = 0;
    // For example [A, null, B, C] becomes [A, B, C], and the slots of B and C go from 2 and 3 to 1
    // and 2.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c)
            continue;
        if (c->LeavesAlone(call)) {
            c->callSlot_[static_cast<size_t>(call)] = -1;
            continue;
        }
        c->callSlot_[static_cast<size_t>(call)] = static_cast<int>(out);
        list[out++] = c;
    }
    list.resize(out);
}

// Destruction ------------------------------------------------------------------------------

void World::Destroy(GameObject* object) {
    if (!object || object->destroying_)
        return;
    // The flag makes a second Destroy in the same frame do nothing. The queue holds a handle, so
    // an object freed before the flush is skipped there.
    object->destroying_ = true;
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroying_)
        return;
    component->destroying_ = true;
    destroyComponentQueue_.emplace_back(component);
}

void World::TearDown(GameObject& object) {
    object.destroying_ = true;
    // Callbacks may add or remove components, so the walk uses handles instead of the live list.
    std::vector<Handle<Component>> snapshot;
    for (const auto& c : object.components_)
        snapshot.emplace_back(c.get());
    for (auto& h : snapshot) {
        Component* c = h.Get();
        if (!c)
            continue;
        if (c->enabledCalled_)
            OnDisabled(*c);
        routines_.StopOwnedBy(c);
        if (c->awoken_) {
            // Cleared first, so tearing the object down again cannot call OnDestroy twice.
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    for (int i = 0; i < object.transform().childCount(); ++i)
        TearDown(object.transform().GetChild(i)->gameObject());
}

void World::DestroyImmediate(GameObject* object) {
    if (!object)
        return;
    // Callbacks run while the object is still in the hierarchy. It is freed before this method
    // returns, so the caller's pointer is dead afterwards.
    TearDown(*object);
    if (object == persistentRoot_)
        persistentRoot_ = nullptr;
    auto owned = TakeObject(*object);  // freed here
}

void World::FlushDestroyed() {
    // Teardown callbacks may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        std::vector<Handle<Component>> components;
        components.swap(destroyComponentQueue_);
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c)
                continue;
            if (c->enabledCalled_)
                OnDisabled(*c);
            routines_.StopOwnedBy(c);
            if (c->awoken_)
                c->OnDestroy();
            c->gameObject().RemoveComponent(c);
        }
        std::vector<Handle<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& h : objects)
            if (GameObject* g = h.Get())
                DestroyImmediate(g);
    }
}

// Frame ------------------------------------------------------------------------------------

uint64_t World::AddSystem(FrameSlot slot, SystemTick tick) {
    uint64_t id = nextSystemId_++;
    System s{id, PhaseOf(slot), static_cast<int>(slot), std::move(tick)};
    // Sorted by phase, then slot. upper_bound goes past equal entries: adding slot 2 to slots 1,
    // 2, 2, 3 of one phase puts it just before the 3.
    auto pos =
        std::upper_bound(systems_.begin(), systems_.end(), s, [](const System& a, const System& b) {
            return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
        });
    systems_.insert(pos, std::move(s));
    return id;
}

void World::RemoveSystem(uint64_t id) {
    for (auto& s : systems_)
        if (s.id == id) {
            // Erasing here would move the next system into the index RunSystems is on, and it
            // would be skipped.
            s.tick = nullptr;  // freed after the current pass
            systemsDirty_ = true;
        }
}

void World::RunSystems(FramePhase phase) {
    // Index loop: a tick may add systems (they run from their next pass on).
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != phase || !systems_[i].tick)
            continue;
        SystemTick tick = systems_[i].tick;  // a copy survives removal during its own call
        tick();
    }
    if (systemsDirty_) {
        std::erase_if(systems_, [](const System& s) { return !s.tick; });
        systemsDirty_ = false;
    }
}

void World::Frame() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    time_.BeginFrame();
    RunSystems(FramePhase::Input);

    // Leftover time carries over: with a 0.02 s step, a 0.05 s frame runs two steps and keeps 0.01
    // s.
    fixedAccumulator_ += time_.deltaTime();
    for (int steps = 0; fixedAccumulator_ >= Time::kFixedDeltaTime; ++steps) {
        // Eight steps have run by now; the time still owed is dropped.
        if (steps == kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        RunStarts();
        ForEachBehaviour(Component::kFixedUpdateCall, [](Component& c) { c.FixedUpdate(); });
        RunSystems(FramePhase::Fixed);
    }

    // Needed again here, since a short frame may run no fixed step at all.
    RunStarts();
    ForEachBehaviour(Component::kUpdateCall, [](Component& c) { c.Update(); });
    RunSystems(FramePhase::Update);
    routines_.Step();
    RunSystems(FramePhase::Crowd);
    ForEachBehaviour(Component::kLateUpdateCall, [](Component& c) { c.LateUpdate(); });
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::EndOfFrame);
    const auto drawStart = Clock::now();
    RunSystems(FramePhase::Render);
    const auto drawEnd = Clock::now();
    FlushDestroyed();
    // Adds the time before and after drawing: if drawing lasts from 4 ms to 10 ms and the flush
    // ends at 11 ms, the result is 5 ms.
    lastLogicSeconds_ =
        std::chrono::duration<double>((drawStart - start) + (Clock::now() - drawEnd)).count();
}

void World::Step(int frames, double dt, VirtualClock* clock) {
    for (int i = 0; i < frames; ++i) {
        // dt acts only through the clock; without one it is ignored.
        if (clock)
            clock->Advance(dt);
        Frame();
    }
}

}  // namespace sw
