#pragma once
// Named pools of pooled objects, one per object template. Objects are handed out and parked,
// never destroyed.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/PoolObj.h"
#include "platform/base/Log.h"
#include "platform/math/Vector.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

struct PoolData {
    std::string PoolName;
    int DefauleCount = 0;
};

class PoolManager : public sw::SingletonComponent<PoolManager> {
public:
    // Pools made when the manager starts (empty unless the scene fills it).
    std::vector<PoolData> m_PoolDatas;

    template <class T>
    T* CreateObj(const std::string& poolName, sw::Transform* parent = nullptr) {
        PoolObj* obj = TakeOut(poolName, parent);
        if (!obj)
            return nullptr;
        T* typed = dynamic_cast<T*>(obj);
        if (!typed)
            sw::log::Error("对象池" + poolName + "的对象类型不对");
        return typed;
    }
    // Placed at `position`: world space without a parent, local space under one.
    template <class T>
    T* CreateObj(const std::string& poolName, sw::Vector3 position,
                 sw::Transform* parent = nullptr) {
        T* obj = CreateObj<T>(poolName, parent);
        if (obj)
            Place(*obj, position, parent);
        return obj;
    }

    // Back to the pool named like the object.
    void Recycle(PoolObj& obj);
    void Recycle(const std::string& poolName, PoolObj& obj);

    bool HasPool(const std::string& poolName) const { return m_Pools.count(poolName) > 0; }
    size_t ParkedCount(const std::string& poolName) const;
    // Makes a pool whose objects come from a factory instead of a template (tests, code-built
    // objects). The factory builds an object under `parent` and answers its pooled component.
    using Factory = std::function<PoolObj*(sw::Transform& parent)>;
    void CreateNewPool(const std::string& poolName, int defaultCount, Factory factory = {});

protected:
    void Init() override;

private:
    struct Pool {
        Factory factory;
        std::vector<sw::Handle<PoolObj>> parked;
    };
    PoolObj* TakeOut(const std::string& poolName, sw::Transform* parent);
    static void Place(PoolObj& obj, sw::Vector3 position, sw::Transform* parent);

    std::map<std::string, Pool> m_Pools;
    std::map<std::string, sw::Transform*> m_RecycleNodes;
};

}  // namespace Mirvane
