#pragma once
// The nodes the tutorial's stage trees are made of (besides SetTrue, WaitTrue, SetTimescale,
// the camera's, the vehicles' CreateCar and CreatePaperCar, ShowLotto and SetSpeedUpButton).
#include <string>
#include <vector>

#include "guide/UIFingerWeak.h"
#include "platform/bt/Node.h"
#include "platform/bt/NodeRegistry.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

namespace Mirvane {

class UIDialog;
class UIFinger;

// Opens the guide mask for the stage and reports the stage's start.
class GuideStart : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<GuideStart>&) {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override { return sw::bt::Status::Success; }
};

// Reports one numbered step of a stage to the analytics ("guide" with the number).
class GuideStep : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<GuideStep>& fields) {
        fields.Required("step", &GuideStep::step_);
    }

protected:
    sw::bt::Status OnUpdate() override;

private:
    int step_ = 0;
};

// Clears the stage (the next queued one starts) and takes the mask away.
class CompleteGuide : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<CompleteGuide>& fields) {
        fields.Required("GuideID", &CompleteGuide::guide_);
    }
    bool Validate(size_t childCount, std::string& error) const override;

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override { return sw::bt::Status::Success; }

private:
    std::string guide_;
};

// Runs the guide manager's step of that name.
class DoAfterGuide : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<DoAfterGuide>& fields) {
        fields.Required("apiName", &DoAfterGuide::apiName_);
    }
    bool Validate(size_t childCount, std::string& error) const override;

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override { return sw::bt::Status::Success; }

private:
    std::string apiName_;
};

// The dialogue bubble with its lines, one tap each ("a;b;c"); closed after the last.
class ShowDialog : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<ShowDialog>& fields) {
        fields.Required("Key", &ShowDialog::keys_);
    }

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
    void OnHalt() override;

private:
    UIDialog* Dialog() const;

    std::vector<std::string> keys_;
    size_t line_ = 0;
};

// The strong finger on the target (the "target" variable when bound and set, else the object
// named targetName); its press calls className's apiName on the handler of that class. With a
// Key the guide says those lines while the finger already stands on the button, so the tap the
// line asks for presses the button at once (and ends the lines); tapping the bubble through
// the lines leaves the finger waiting.
class ShowUIFinger : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<ShowUIFinger>& fields);

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
    void OnHalt() override;

private:
    bool Open();
    void Close();
    // The lines: the next on each read-on tap, the bubble closed after the last.
    void Say();
    void StopSaying();

    sw::bt::Shared<sw::Handle<sw::GameObject>> target_;
    std::vector<std::string> keys_;
    size_t line_ = 0;
    bool saying_ = false;
    bool targetHigh_ = false;
    sw::Handle<sw::GameObject> pointed_;
    std::string targetName_;
    UIFingerType maskType_ = UIFingerType::Mask;
    std::vector<float> offset_;
    std::string className_;
    std::string apiName_;
    int clickTimes_ = 1;
    bool is3Dobj_ = false;
    bool isManager_ = false;

    bool ready_ = false;
    bool opened_ = false;
};

// The research button's reveal on the main screen.
class ShowReserch : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<ShowReserch>&) {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override { return sw::bt::Status::Success; }
};

// Fails once the first stage is over or the player has bought a card kind ("Buy").
class JudgmentGuide : public sw::bt::Condition {
public:
    static void Declare(sw::bt::NodeSpec<JudgmentGuide>&) {}

protected:
    bool Check() override;
};

// One diamond for the player.
class AddDiamond : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<AddDiamond>&) {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override { return sw::bt::Status::Success; }
};

void RegisterGuideNodes();

}  // namespace Mirvane
