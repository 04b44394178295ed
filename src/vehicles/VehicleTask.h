#pragma once
// What every vehicle task node shares: it finds its agent's component when its tree is set up
// and, when the agent has none, logs which task cannot run on which object.
#include <string>

#include "platform/base/Log.h"
#include "platform/bt/Node.h"
#include "platform/bt/NodeRegistry.h"

class Car;
class Cart;
class PaperCar;

template <class A>
inline constexpr const char* kAgentName = "";
template <>
inline constexpr const char* kAgentName<Car> = "Car";
template <>
inline constexpr const char* kAgentName<PaperCar> = "PaperCar";
template <>
inline constexpr const char* kAgentName<Cart> = "Cart";

// Self names itself with `static constexpr const char* kTaskName`.
template <class Self, class Agent, class Base>
class VehicleTask : public Base {
protected:
    void OnSetup() override {
        agent_ = this->template GetOwnerComponent<Agent>();
        if (agent_)
            return;
        sw::GameObject* owner = this->owner();
        sw::log::Error(std::string("不存在") + kAgentName<Agent> + "组件，无法使用" +
                       Self::kTaskName +
                       "行为: " + (owner ? owner->name() : std::string("无对象")));
    }
    // Null when the agent lacks the component or it is gone.
    Agent* agent() const { return agent_.Get(); }

private:
    sw::Handle<Agent> agent_;
};

// Stores what a creating task made in its tree's "target" variable, whether the tree declares
// it as an object or as a component.
void StoreTarget(sw::bt::Blackboard& board, sw::Component& made);
