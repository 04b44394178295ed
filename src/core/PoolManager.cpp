/*
 * Hands out and takes back pooled objects by pool name. A pool pairs a factory with a stack of
 * parked handles, and a holder transform of the same name under the manager keeps the parked
 * objects. TakeOut reuses the most recently parked object that still exists, or asks the factory
 * for a new one; Recycle switches an object off and parks it again. Asking for an unknown name
 * creates its pool, while recycling into one only logs an error.
 */
#include "core/PoolManager.h"

#include "platform/prefab/Prefabs.h"
#include "platform/scene/World.h"

namespace Mirvane {

void PoolObj::OnPreload() {
    gameObject().SetActive(false);
}

// RecycleSelf finds the pool through this name, so an override has to call this base version or
// set PoolName itself.
void PoolObj::OnCreate(const std::string& poolName) {
    PoolName = poolName;
}

void PoolObj::RecycleSelf(bool includeChild) {
    // Pooled children go back to their own pools first; otherwise they would be parked along with
    // this object, still attached to it.
    if (includeChild) {
        for (PoolObj* child : gameObject().GetComponentsInChildren<PoolObj>(true))
            if (child != this)
                PoolManager::Instance().Recycle(child->PoolName, *child);
    }
    PoolManager::Instance().Recycle(PoolName, *this);
}

void PoolManager::Init() {
    for (const PoolData& data : m_PoolDatas)
        CreateNewPool(data.PoolName, data.DefauleCount);
}

void PoolManager::CreateNewPool(const std::string& poolName, int defaultCount, Factory factory) {
    if (!factory) {
        // The template is read once and cached; each new object is a fresh instance of it.
        factory = [poolName](sw::Transform& parent) -> PoolObj* {
            sw::GameObject* made = sw::Prefabs::Instantiate(poolName, &parent);
            if (!made)
                return nullptr;
            PoolObj* obj = made->GetComponent<PoolObj>();
            if (!obj)
                sw::log::Error("对象模板" + poolName + "没有池对象组件");
            return obj;
        };
    }
    Pool& pool = m_Pools[poolName];
    pool.factory = std::move(factory);
    sw::GameObject* holder = world().CreateGameObject(poolName, &transform());
    m_RecycleNodes[poolName] = &holder->transform();
    std::vector<PoolObj*> made;
    for (int i = 0; i < defaultCount; ++i) {
        PoolObj* obj = pool.factory(holder->transform());
        if (!obj)
            break;
        obj->OnPreload();
        made.push_back(obj);
    }
    // Recycle also calls OnRecycle, so a preloaded object gets that call before its first
    // OnCreate.
    for (PoolObj* obj : made)
        Recycle(poolName, *obj);
}

PoolObj* PoolManager::TakeOut(const std::string& poolName, sw::Transform* parent) {
    if (!m_Pools.count(poolName))
        CreateNewPool(poolName, 0);
    Pool& pool = m_Pools[poolName];
    PoolObj* obj = nullptr;
    while (!obj && !pool.parked.empty()) {  // skip anything destroyed behind the pool's back
        obj = pool.parked.back().Get();
        pool.parked.pop_back();
    }
    if (!obj)
        obj = pool.factory(*m_RecycleNodes[poolName]);
    if (!obj)
        return nullptr;
    obj->gameObject().SetActive(true);
    if (parent)
        obj->transform().SetParent(parent, true);
    // Recycle(obj) looks the pool up by object name, so the suffix must go: "Coin(Clone)" is cut
    // at index 4 for 7 characters, leaving "Coin".
    std::string name = obj->gameObject().name();
    if (auto at = name.find("(Clone)"); at != std::string::npos)
        name.erase(at, 7);
    obj->gameObject().SetName(name);
    // Undoes any scaling from the last use, such as reward icons that shrink to 0 on landing.
    obj->transform().SetLocalScale(sw::Vector3::One());
    obj->OnCreate(poolName);
    return obj;
}

void PoolManager::Place(PoolObj& obj, sw::Vector3 position, sw::Transform* parent) {
    if (parent)
        obj.transform().SetLocalPosition(position);
    else
        obj.transform().SetPosition(position);
}

void PoolManager::Recycle(PoolObj& obj) {
    Recycle(obj.gameObject().name(), obj);
}

void PoolManager::Recycle(const std::string& poolName, PoolObj& obj) {
    auto it = m_Pools.find(poolName);
    if (it == m_Pools.end()) {
        sw::log::Error("不存在对象池:" + poolName);
        return;
    }
    // OnRecycle comes last: by then the object is inactive and already available to the next
    // TakeOut.
    obj.gameObject().SetActive(false);
    obj.transform().SetParent(m_RecycleNodes[poolName], true);
    it->second.parked.emplace_back(&obj);
    obj.OnRecycle();
}

// Counts handles, including those of destroyed objects, which are only dropped when TakeOut
// reaches them.
size_t PoolManager::ParkedCount(const std::string& poolName) const {
    auto it = m_Pools.find(poolName);
    return it == m_Pools.end() ? 0 : it->second.parked.size();
}

}  // namespace Mirvane
