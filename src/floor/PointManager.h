#pragma once
// Every marker an agent walks or drives to, found by name. Markers are PointNode objects placed
// under the object that holds the manager; typed lookups build the names the scene uses.
#include <string>
#include <unordered_map>
#include <vector>

#include "floor/Areas.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class PointNode : public sw::Component {
public:
    sw::Vector3 Position() const { return transform().position(); }
};

// Anything stepped once a frame in the batched movement update.
class MoveAgent {
public:
    virtual ~MoveAgent() = default;
    virtual void OnMoveUpdate() = 0;
};

class PointManager : public sw::SingletonComponent<PointManager> {
public:
    PointNode* FindNode(const std::string& name);
    PointNode* FindNode(NpcArea area, int index, int order);
    PointNode* FindNode(FoodArea area);
    PointNode* FindNode(FunctionArea area);
    PointNode* FindNode(RichManArea area);
    PointNode* FindNode(CarArea area, int index, int order);
    PointNode* FindNode(PaperCarArea area, int index);
    PointNode* FindNode(CartArea area, int index);

    // The names the typed lookups ask for.
    static std::string NodeName(NpcArea area, int index, int order);
    static std::string NodeName(CarArea area, int index, int order);
    static std::string NodeName(PaperCarArea area, int index);
    static std::string NodeName(CartArea area, int index);

    // Every marker below the manager, inactive ones too; gathered on first use.
    const std::vector<PointNode*>& Nodes();

    // Agents join the batched movement step when created and leave when recycled.
    void AddMover(MoveAgent* agent);
    void RemoveMover(MoveAgent* agent);
    // Steps the first `count` agents that still exist.
    static void OnMoveUpdate(MoveAgent* const* components, int count);

    // How many agents stand at each marker (arrived, no new order since). A marker several
    // agents share counts as reached further out as the crowd round it grows.
    void Aim(PointNode* node);
    void Unaim(PointNode* node);
    int AimCount(PointNode* node) const;

    // The floor's last line of defence: agents the movement watchdog moved on because they made
    // no progress towards their goal for longer than any healthy visit needs.
    int watchdogMoves = 0;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    std::vector<PointNode*> _nodes;
    std::unordered_map<std::string, PointNode*> _cache;
    void StepMovers();

    std::unordered_map<PointNode*, int> aims_;
    std::vector<MoveAgent*> movers_;
    // Agents may join or leave from inside a step (an arrival creates a customer or recycles
    // one): joiners wait here and leavers are blanked until the step is over.
    std::vector<MoveAgent*> joining_;
    bool stepping_ = false;
    uint64_t crowdSystem_ = 0;
};

}  // namespace Mirvane
