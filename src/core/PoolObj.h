#pragma once
// Base of every pooled component: remembers the pool it came from so it can go back.
#include <string>

#include "core/Component_Ex.h"

namespace Mirvane {

class IPoolObj {
public:
    virtual ~IPoolObj() = default;
    virtual void OnCreate(const std::string& poolName) = 0;
    virtual void OnRecycle() = 0;
};

class PoolObj : public Component_Ex, public IPoolObj {
public:
    std::string PoolName;

    // Runs once for objects made ahead of time: they wait switched off.
    virtual void OnPreload();
    // Every hand-out; subclasses reset their state here.
    void OnCreate(const std::string& poolName) override;
    // Every return; subclasses stop their work here.
    void OnRecycle() override {}
    virtual void RecycleSelf(bool includeChild = false);
};

}  // namespace Mirvane
