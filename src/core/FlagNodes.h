#pragma once
// Tree nodes the tutorial stages use to touch save flags and the game's speed.
#include <string>

#include "platform/bt/Node.h"
#include "platform/bt/NodeRegistry.h"

namespace Mirvane {

// Sets the save flag Key and succeeds.
class SetTrue : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<SetTrue>& fields) {
        fields.Required("Key", &SetTrue::key_);
    }

protected:
    sw::bt::Status OnUpdate() override;

private:
    std::string key_;
};

// Waits (running) until the save flag Key is set.
class WaitTrue : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<WaitTrue>& fields) {
        fields.Required("Key", &WaitTrue::key_);
    }

protected:
    sw::bt::Status OnUpdate() override;

private:
    std::string key_;
};

// Sets the game's time scale each time it runs, then succeeds.
class SetTimescale : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<SetTimescale>& fields) {
        fields.Field("scale", &SetTimescale::scale_);
    }

protected:
    sw::bt::Status OnUpdate() override;

private:
    float scale_ = 1;
};

// Registers the nodes above with the tree loader.
void RegisterFlagNodes();

}  // namespace Mirvane
