#pragma once
// Single instances, created on first access and kept for the life of the world (the process,
// in the game). Instance() runs the one-time Init() before it returns.
//
//     class PoolManager : public sw::SingletonComponent<PoolManager> {
//     protected:
//         void Init() override { ... }
//     };
//     PoolManager::Instance().Spawn(...);
#include <string>
#include <typeinfo>

#include "platform/scene/World.h"

namespace sw {

std::string ReadableTypeName(const std::type_info& type);

// A component on its own object under the world's persistent root, unless the scene already
// placed one (markers that live under their manager, say): the first T made in a world claims
// the slot, and Init runs once, on the first Instance() call.
template <class T>
class SingletonComponent : public Component {
public:
    static T& Instance() {
        World& world = World::Current();
        if (epoch_ != world.epoch() || !instance_) {
            world
                .CreateGameObject(ReadableTypeName(typeid(T)), &world.persistentRoot().transform())
                ->AddComponent<T>();
        }
        T& instance = *instance_.Get();
        auto& base = static_cast<SingletonComponent&>(instance);
        if (!base.initialised_) {
            base.initialised_ = true;
            base.Init();
        }
        return instance;
    }
    // True when the instance exists in the current world (it is never created by asking).
    static bool HasInstance() {
        World* world = World::CurrentOrNull();
        return world && epoch_ == world->epoch() && instance_;
    }

protected:
    void OnAttached() override {
        World& world = gameObject().world();
        if (epoch_ != world.epoch() || !instance_) {
            epoch_ = world.epoch();
            instance_ = static_cast<T*>(this);
        }
    }
    virtual void Init() {}

private:
    static inline Handle<T> instance_;
    static inline uint64_t epoch_ = 0;
    bool initialised_ = false;
};

// A plain object owned by the world.
template <class T>
class Singleton : public WorldService {
public:
    static T& Instance() {
        World& world = World::Current();
        if (epoch_ != world.epoch() || !instance_) {
            epoch_ = world.epoch();
            instance_ = &world.AddService(std::unique_ptr<T>(new T()));
            static_cast<Singleton&>(*instance_).Init();
        }
        return *instance_;
    }
    static bool HasInstance() {
        World* world = World::CurrentOrNull();
        return world && epoch_ == world->epoch() && instance_;
    }

protected:
    // A service gone before the world (the world drops its services newest first) no longer
    // answers HasInstance, so an older service can still ask about it while it goes.
    ~Singleton() override {
        if (static_cast<Singleton*>(instance_) == this)
            instance_ = nullptr;
    }
    virtual void Init() {}

private:
    static inline T* instance_ = nullptr;
    static inline uint64_t epoch_ = 0;
};

}  // namespace sw
