/*
 * Supplies the behaviour-tree nodes that the tutorial's stage trees are built from and registers
 * them by name. GuideStart raises the mask and CompleteGuide takes it down again; between them
 * DoAfterGuide runs GuideManager's steps, ShowDialog plays lines of text, and ShowUIFinger makes
 * the player press one object. ShowUIFinger opens a finger panel and perhaps a bubble, then polls
 * both on each update, and the finger panel's disappearance is its sign of success. Nodes with a
 * stage or step name check it in Validate, so a misspelt one is reported before the tree runs.
 */
#include "guide/GuideNodes.h"

#include "ads/SDKManager.h"
#include "core/DataManager.h"
#include "core/FlagNodes.h"
#include "core/GuideOperations.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "guide/FingerPlacement.h"
#include "guide/GuideManager.h"
#include "guide/UIFinger.h"
#include "lotto/LottoTasks.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "ui/UIDialog.h"
#include "ui/UIMain.h"
#include "world/CameraTasks.h"

namespace Mirvane {

using sw::bt::Status;

// GuideStart, GuideStep, CompleteGuide, DoAfterGuide ------------------------------------------

void GuideStart::OnStart() {
    UIManager::Instance().OpenUI<UIGuideMask>(UILevel::Canvas);
    SDKManager::Instance().SendEvent("guide_start");
}

Status GuideStep::OnUpdate() {
    // A single report, finished within the same update, so it never holds up the sequence it
    // stands in.
    SDKManager::Instance().SendGuideEvent(step_);
    return Status::Success;
}

bool CompleteGuide::Validate(size_t, std::string& error) const {
    if (GuideByName(guide_))
        return true;
    error = "CompleteGuide: no stage named '" + guide_ + "'";
    return false;
}

void CompleteGuide::OnStart() {
    if (auto id = GuideByName(guide_))
        GuideManager::Instance().CompleteGuide(*id);
    // Closed even when the name matches no stage, so the mask cannot stay over the screen.
    UIManager::Instance().CloseUI<UIGuideMask>();
}

bool DoAfterGuide::Validate(size_t, std::string& error) const {
    // Checks the same table DoStep runs from, so a name accepted here is one that DoStep can find.
    if (GuideManager::Steps().contains(apiName_))
        return true;
    error = "DoAfterGuide: no step named '" + apiName_ + "'";
    return false;
}

void DoAfterGuide::OnStart() {
    GuideManager::Instance().DoStep(apiName_);
}

// ShowDialog ----------------------------------------------------------------------------------

UIDialog* ShowDialog::Dialog() const {
    return UIManager::Instance().GetUI<UIDialog>();
}

void ShowDialog::OnStart() {
    // Reset on each start, because the same node can run more than once.
    line_ = 0;
    UIManager::Instance().OpenUI<UIDialog>(
        UILevel::Canvas, std::make_shared<UIDialogData>(keys_.empty() ? "" : keys_.front()));
}

Status ShowDialog::OnUpdate() {
    UIDialog* dialog = Dialog();
    if (!dialog)
        return Status::Success;  // closed from outside: nothing more to say
    // CanNext is the dialog's word that the current line is finished with; until then the node
    // keeps waiting.
    if (!dialog->CanNext)
        return Status::Running;
    // line_ is the index of the line on screen. With three keys it goes 0, 1, 2, and the step to 3
    // closes the dialog and ends the node.
    if (++line_ < keys_.size()) {
        dialog->ShowMsg(keys_[line_]);
        return Status::Running;
    }
    UIManager::Instance().CloseUI(dialog);
    return Status::Success;
}

void ShowDialog::OnHalt() {
    // A halted node does not reach the close in OnUpdate, so the dialog is closed here.
    if (UIDialog* dialog = Dialog())
        UIManager::Instance().CloseUI(dialog);
}

// ShowUIFinger --------------------------------------------------------------------------------

namespace {

bool ParseOffset(std::string_view text, std::vector<float>& out) {
    // One to three numbers set x, y and z in that order; a fourth makes the field invalid.
    return sw::bt::ParseField(text, out) && out.size() <= 3;
}

// In the upper half of the screen, where the guide's bubble stands.
bool IsHighOnScreen(const sw::GameObject& target, bool is3DObject) {
    // No position means not high, so the bubble keeps its usual side.
    const auto at = PointerTarget(&target, is3DObject, {});
    if (!at)
        return false;
    sw::UiSystem& ui = sw::UiSystem::Instance();
    // The screen's height is in pixels and is divided by the canvas scale to match the target's
    // units. At 1920 pixels and a scale of 2 the canvas is 960 high, and a target above 480 counts
    // as high.
    return at->y > ui.ScreenSize().y / ui.CanvasScale() / 2;
}

}  // namespace

void ShowUIFinger::Declare(sw::bt::NodeSpec<ShowUIFinger>& fields) {
    fields.Field("target", &ShowUIFinger::target_)
        .Field("targetName", &ShowUIFinger::targetName_)
        .Field("Key", &ShowUIFinger::keys_)
        .Field("maskType", &ShowUIFinger::maskType_)
        .Field("offset", &ShowUIFinger::offset_, ParseOffset)
        .Required("className", &ShowUIFinger::className_)
        .Required("apiName", &ShowUIFinger::apiName_)
        .Field("clickTimes", &ShowUIFinger::clickTimes_)
        .Field("is3Dobj", &ShowUIFinger::is3Dobj_)
        .Field("isManager", &ShowUIFinger::isManager_);
}

void ShowUIFinger::OnStart() {
    ready_ = false;
    opened_ = false;
    line_ = 0;
    saying_ = false;
    Open();
    // Opened after the finger, the bubble is drawn above its dimmed screen.
    if (!keys_.empty()) {
        auto data = std::make_shared<UIDialogData>(keys_.front());
        data->AtBottom = targetHigh_;  // the bubble keeps off the button it talks about
        UIManager::Instance().OpenUI<UIDialog>(UILevel::Canvas, data);
        saying_ = true;
    }
}

void ShowUIFinger::Say() {
    // saying_ is true only while this node's own bubble is up. It keeps the node from driving or
    // closing a dialog that someone else opens later.
    if (!saying_)
        return;
    UIDialog* dialog = UIManager::Instance().GetUI<UIDialog>();
    if (!dialog) {
        saying_ = false;
        return;
    }
    // A button shown in the frame the bubble opened is laid out only after it: the bubble
    // settles its side while the first line types.
    if (line_ == 0 && !dialog->IsComplete)
        if (const sw::GameObject* button = pointed_.Get())
            dialog->Place(IsHighOnScreen(*button, is3Dobj_));
    if (!dialog->CanNext)
        return;
    // Same count as in ShowDialog: after the last key the bubble closes, while the finger stays
    // until it is pressed.
    if (++line_ < keys_.size()) {
        dialog->ShowMsg(keys_[line_]);
        return;
    }
    StopSaying();
}

void ShowUIFinger::StopSaying() {
    if (!saying_)
        return;
    saying_ = false;
    if (UIDialog* dialog = UIManager::Instance().GetUI<UIDialog>())
        UIManager::Instance().CloseUI(dialog);
}

bool ShowUIFinger::Open() {
    sw::World& world = sw::World::Current();
    // An object in the tree's target variable goes first; the name is searched in the world only
    // when that gives nothing.
    sw::GameObject* target = target_.Get().Get();
    if (!target && !targetName_.empty())
        target = world.Find(targetName_);
    if (!target) {
        sw::log::Error("找不到名为:" + targetName_ + "的对象");
        return false;
    }
    const GuideOperations::Class* handlerClass = GuideOperations::Find(className_);
    if (!handlerClass) {
        sw::log::Error("不存在名为:" + className_ + "的类");
        return false;
    }
    const GuideOperations::Operation* operation = handlerClass->Find(apiName_);
    if (!operation) {
        sw::log::Error(className_ + "中不存在名为:" + apiName_ + "的接口");
        return false;
    }
    sw::Component* handler = nullptr;
    // A manager is found by an object that bears the class's name; otherwise the handler is looked
    // for from the target itself.
    if (isManager_) {
        if (sw::GameObject* manager = world.Find(className_))
            handler = handlerClass->on(*manager);
    } else {
        handler = handlerClass->HandlerFor(*target);
    }
    if (!handler) {
        sw::log::Error("不存在包含" + className_ + "的对象");
        return false;
    }
    // Set only after target, class, operation and handler have all been found. Any earlier return
    // leaves it false, and OnUpdate then keeps the stage waiting.
    ready_ = true;
    pointed_ = sw::Handle<sw::GameObject>(target);
    targetHigh_ = IsHighOnScreen(*target, is3Dobj_);
    auto data = std::make_shared<UIFingerData>();
    data->Pos = target;
    data->Is3DObj = is3Dobj_;
    // Numbers left out count as 0, so an offset of just 10 becomes {10, 0, 0}.
    data->Offset = {offset_.size() > 0 ? offset_[0] : 0, offset_.size() > 1 ? offset_[1] : 0,
                    offset_.size() > 2 ? offset_[2] : 0};
    // At least one press is needed: 0 or a negative count becomes 1, and 3 stays 3.
    data->ClickTimes = std::max(1, clickTimes_);
    data->MaskType = maskType_;
    sw::Handle<sw::Component> press(handler);
    // The operation is copied into the callback, while the handler is held by handle: if it is
    // gone when the press comes, nothing is called.
    data->OnClick = [press, call = *operation] {
        if (sw::Component* h = press.Get())
            call(*h);
    };
    opened_ = UIManager::Instance().OpenUI<UIFinger>(UILevel::Canvas, data) != nullptr;
    return opened_;
}

Status ShowUIFinger::OnUpdate() {
    if (!ready_ || !opened_) {
        Say();
        return Status::Running;  // set-up failed (logged): the stage waits here
    }
    // The node watches the panel, not the press itself: as long as UIFinger is open it keeps
    // running.
    if (UIManager::Instance().GetUI<UIFinger>()) {
        Say();
        return Status::Running;
    }
    StopSaying();  // the button was pressed: what the line asked for is done
    return Status::Success;
}

void ShowUIFinger::OnHalt() {
    StopSaying();
    Close();
}

void ShowUIFinger::Close() {
    // Only a finger this node opened is closed, so halting after a failed set-up leaves other
    // panels alone.
    if (opened_)
        UIManager::Instance().CloseUI<UIFinger>();
    opened_ = false;
}

// Small steps ---------------------------------------------------------------------------------

void ShowReserch::OnStart() {
    if (auto* hud = UIManager::Instance().GetUI<UIMain>())
        hud->ShowResearch();
}

bool JudgmentGuide::Check() {
    // True only while both flags are unset; either one is enough to make the check fail.
    return !Save::Get(keys::FinishGuidance) && !Save::Get(keys::Buy);
}

void AddDiamond::OnStart() {
    DataManager::Instance().AddDiamond(1);
}

void RegisterGuideNodes() {
    using sw::bt::NodeRegistry;
    // These strings are the names by which trees refer to the nodes, so they must stay exactly as
    // the assets spell them, ShowReserch included.
    NodeRegistry::Register<GuideStart>("GuideStart");
    NodeRegistry::Register<GuideStep>("GuideStep");
    NodeRegistry::Register<CompleteGuide>("CompleteGuide");
    NodeRegistry::Register<DoAfterGuide>("DoAfterGuide");
    NodeRegistry::Register<ShowDialog>("ShowDialog");
    NodeRegistry::Register<ShowUIFinger>("ShowUIFinger");
    NodeRegistry::Register<ShowReserch>("ShowReserch");
    NodeRegistry::Register<JudgmentGuide>("JudgmentGuide");
    NodeRegistry::Register<AddDiamond>("AddDiamond");
    // The other folders' nodes the stage trees are made of.
    RegisterFlagNodes();
    RegisterLottoTasks();
    RegisterCameraTasks();
}

namespace {

// The data check reads the stage trees before start-up, as it does the vehicles' (every
// library is linked whole, so this runs in the game and in the validator alike).
const bool kGuideNodesRegistered = [] {
    // The constant exists for its initialiser, which does the registering during static
    // initialisation.
    RegisterGuideNodes();
    return true;
}();

}  // namespace

}  // namespace Mirvane
