/*
 * Turns typed destinations into marker names, finds the matching objects in the scene, and steps
 * the registered agents once a frame. The typed lookups all end in the search by name, which reads
 * a cache before it scans the markers. Agents join and leave through a pair of lists that lets
 * them do so from inside a step, and a separate table counts the agents at each marker.
 */
#include "floor/PointManager.h"

#include <algorithm>

#include "core/GameFrameOrder.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(PointNode);
SW_REGISTER_COMPONENT(PointManager);

void PointManager::Init() {
    crowdSystem_ = world().AddSystem(SlotOf(GameFrameSlot::FloorMovers), [this] { StepMovers(); });
}

void PointManager::OnDestroy() {
    if (crowdSystem_)
        world().RemoveSystem(crowdSystem_);
}

const std::vector<PointNode*>& PointManager::Nodes() {
    // An empty list means not gathered yet. Once filled it is kept, so markers added later are not
    // seen.
    if (_nodes.empty())
        _nodes = gameObject().GetComponentsInChildren<PointNode>(true);
    return _nodes;
}

PointNode* PointManager::FindNode(const std::string& name) {
    if (auto it = _cache.find(name); it != _cache.end())
        return it->second;
    for (PointNode* node : Nodes()) {
        if (node->gameObject().name() == name) {
            _cache.emplace(name, node);
            return node;
        }
    }
    // Misses are not cached: the next request scans (and logs) again.
    sw::log::Error("找不到名为:<color=red>" + name + "</color>的路径节点");
    return nullptr;
}

// Counters and queues are numbered from 1 in the scene but from 0 in code; other indices go in as
// they are. 柜台 with index 0 and order 2 gives 柜台_1_2, while 上车点 with the same values gives
// 上车点_0_2.
std::string PointManager::NodeName(NpcArea area, int index, int order) {
    switch (area) {
        case NpcArea::柜台:
            return "柜台_" + std::to_string(index + 1) + "_" + std::to_string(order);
        case NpcArea::排队:
            return "排队_" + std::to_string(index + 1) + "_" + std::to_string(order);
        case NpcArea::上车点:
            return "上车点_" + std::to_string(index) + "_" + std::to_string(order);
        case NpcArea::排队退出点:
            return "排队退出点";
        default:
            return "顾客路径_" + std::to_string(index);
    }
}

std::string PointManager::NodeName(CarArea area, int index, int order) {
    switch (area) {
        case CarArea::起点:
            return "车子出现点";
        case CarArea::终点:
            return "车子消失点";
        case CarArea::中间点:
            return "车子中间点_" + std::to_string(index);
        case CarArea::检查点:
            return "车子检测点";
        default:
            return "停车点_" + std::to_string(index) + "_" + std::to_string(order);
    }
}

std::string PointManager::NodeName(PaperCarArea area, int index) {
    switch (area) {
        case PaperCarArea::起点:
            return "运纸车出现点";
        case PaperCarArea::终点:
            return "运纸车消失点";
        default:
            return "运纸车倒车点_" + std::to_string(index);
    }
}

// Index 0 of 流水线 asks for 流水线1交互点, and 柜台 counts the same way; the last two kinds ignore the
// index.
std::string PointManager::NodeName(CartArea area, int index) {
    switch (area) {
        case CartArea::流水线:
            return "流水线" + std::to_string(index + 1) + "交互点";
        case CartArea::柜台:
            return "柜台" + std::to_string(index + 1) + "交互点";
        case CartArea::等待点:
            return "等待点";
        default:
            return "员工车子显隐点";
    }
}

PointNode* PointManager::FindNode(NpcArea area, int index, int order) {
    return FindNode(NodeName(area, index, order));
}
PointNode* PointManager::FindNode(FoodArea area) {
    return FindNode(EnumString(area));
}
PointNode* PointManager::FindNode(FunctionArea area) {
    return FindNode(EnumString(area));
}
PointNode* PointManager::FindNode(RichManArea area) {
    return FindNode(EnumString(area));
}
PointNode* PointManager::FindNode(CarArea area, int index, int order) {
    return FindNode(NodeName(area, index, order));
}
PointNode* PointManager::FindNode(PaperCarArea area, int index) {
    return FindNode(NodeName(area, index));
}
PointNode* PointManager::FindNode(CartArea area, int index) {
    return FindNode(NodeName(area, index));
}

void PointManager::StepMovers() {
    // While the flag is set neither AddMover nor RemoveMover resizes movers_, so the array handed
    // on stays valid. Blanked slots are dropped and joiners appended only afterwards, so an agent
    // that joins mid-step gets its first update in the next one.
    stepping_ = true;
    OnMoveUpdate(movers_.data(), static_cast<int>(movers_.size()));
    stepping_ = false;
    std::erase(movers_, nullptr);
    for (MoveAgent* agent : joining_)
        movers_.push_back(agent);
    joining_.clear();
}

void PointManager::AddMover(MoveAgent* agent) {
    if (std::find(movers_.begin(), movers_.end(), agent) != movers_.end() ||
        std::find(joining_.begin(), joining_.end(), agent) != joining_.end())
        return;
    // Growing the list mid-step would move the array being stepped.
    (stepping_ ? joining_ : movers_).push_back(agent);
}

void PointManager::RemoveMover(MoveAgent* agent) {
    std::erase(joining_, agent);
    if (!stepping_) {
        std::erase(movers_, agent);
        return;
    }
    // Blanking keeps the other agents' slots in place, and a leaver whose turn has not come is
    // skipped. If it joins again in the same step it is no longer found in movers_, so it goes to
    // joining_ and still ends up listed once.
    std::replace(movers_.begin(), movers_.end(), agent, static_cast<MoveAgent*>(nullptr));
}

void PointManager::Aim(PointNode* node) {
    if (node)
        ++aims_[node];
}

void PointManager::Unaim(PointNode* node) {
    auto it = node ? aims_.find(node) : aims_.end();
    if (it == aims_.end())
        return;
    // The entry goes when its count reaches zero, so the table holds only markers with agents and
    // counts never turn negative.
    if (--it->second <= 0)
        aims_.erase(it);
}

int PointManager::AimCount(PointNode* node) const {
    auto it = node ? aims_.find(node) : aims_.end();
    return it == aims_.end() ? 0 : it->second;
}

void PointManager::OnMoveUpdate(MoveAgent* const* components, int count) {
    for (int i = 0; i < count; ++i)
        if (components[i])
            components[i]->OnMoveUpdate();
}

}  // namespace Mirvane
