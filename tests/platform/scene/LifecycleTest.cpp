/*
 * Pins the order in which a component hears its lifecycle calls and how activity, enabling and
 * destruction spread through the object tree. Recorder components add tagged calls to a journal
 * held by the fixture, while Update goes to a separate counter. The tests change the scene, step
 * the world on a virtual clock and compare the journal or the counts. Some effects show at once,
 * such as Awake and OnEnable on an active object, and others need a Step, such as Start and the
 * freeing of destroyed objects.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/scene/ComponentRegistry.h"

namespace sw {
namespace {

// Writes every lifecycle call into a shared journal.
class Recorder : public Component {
public:
    // The defaults allow AddComponent<Recorder>() with no arguments; without a journal, Note does
    // nothing and only the update count remains.
    explicit Recorder(std::vector<std::string>* journal = nullptr, std::string tag = "R")
        : journal_(journal), tag_(std::move(tag)) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted, not journalled, so the expected journals don't depend on how many frames a test
    // steps. The count rises before the hook runs, so a hook sees the current update included.
    void Update() override {
        ++updates;
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

public:
    std::function<void()> onUpdate;

private:
    void Note(const char* what) {
        if (journal_)
            journal_->push_back(tag_ + "." + what);
    }
    std::vector<std::string>* journal_;
    std::string tag_;
};
SW_REGISTER_COMPONENT(Recorder);

using Journal = std::vector<std::string>;

// The journal outlives the world, whose teardown still calls OnDisable and OnDestroy.
class Lifecycle : public ::testing::Test {
protected:
    // Must stay declared above `world`: members are destroyed in reverse order, and the recorders
    // hold a raw pointer to this vector.
    Journal j;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    World world;
    Lifecycle() { world.time().SetRealClock(clock); }
    void Step(int frames = 1) { world.Step(frames, 1.0 / 60.0, clock.get()); }
};

TEST_F(Lifecycle, RunsInTheEngineOrder) {
    GameObject* go = world.CreateGameObject("A");
    auto* r = go->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable"}));
    // One step delivers both Start and the first Update, so the count is already 1 here.
    Step();
    EXPECT_EQ(j.back(), "R.Start");
    EXPECT_EQ(r->updates, 1);
    go->SetActive(false);
    Step(3);
    EXPECT_EQ(r->updates, 1);  // no updates while inactive
    go->SetActive(true);
    Step();
    EXPECT_EQ(r->updates, 2);
    // Adds the last two entries of the journal below. The earlier OnDisable and OnEnable pair
    // comes from the SetActive calls, and Start appears once because switching the object back on
    // doesn't repeat it.
    world.Destroy(go);
    Step();
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable", "R.Start", "R.OnDisable", "R.OnEnable",
                          "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(Lifecycle, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject* parent = world.CreateGameObject("P");
    parent->SetActive(false);
    GameObject* child = world.CreateGameObject("C", &parent->transform());
    // The child's own flag is on, but its parent is off, so even Awake is held back until the
    // parent is activated.
    child->AddComponent<Recorder>(&j);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(j.empty());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable"}));
}

TEST_F(Lifecycle, ActiveInHierarchyIsTheConjunctionUpTheParents) {
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B", &a->transform());
    GameObject* c = world.CreateGameObject("C", &b->transform());
    c->AddComponent<Recorder>(&j, "C");
    b->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(j.back(), "C.OnDisable");
    // With `a` off, switching `b` back on isn't enough: `c` needs its own flag and those of both
    // ancestors.
    a->SetActive(false);
    b->SetActive(true);
    EXPECT_FALSE(c->activeInHierarchy());  // still under an inactive grandparent
    a->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_EQ(j.back(), "C.OnEnable");
}

TEST_F(Lifecycle, DisablingAnotherComponentDuringUpdateNeitherSkipsNorRepeats) {
    GameObject* go = world.CreateGameObject("A");
    auto* first = go->AddComponent<Recorder>();
    auto* second = go->AddComponent<Recorder>();
    auto* third = go->AddComponent<Recorder>();
    Step();
    // The hook disables `second` in the middle of the pass, before its turn. In that frame `first`
    // and `third` go from 1 to 2 updates and `second` stays at 1.
    first->onUpdate = [&] { second->SetEnabled(false); };
    Step();
    // Cleared so that the hook doesn't disable `second` again in the last step.
    first->onUpdate = nullptr;
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(second->updates, 1);
    EXPECT_EQ(third->updates, 2);
    second->SetEnabled(true);
    Step();
    EXPECT_EQ(second->updates, 2);
    EXPECT_EQ(third->updates, 3);
}

TEST_F(Lifecycle, HandleReadsGoneOnceTheObjectIsFreedAtTheEndOfTheFrame) {
    GameObject* go = world.CreateGameObject("Doomed");
    GameObject* child = world.CreateGameObject("Child", &go->transform());
    Handle<GameObject> h(go);
    Handle<Recorder> hc(child->AddComponent<Recorder>());
    // Destroy marks the object and leaves the memory in place; the next Step frees it together
    // with its child.
    world.Destroy(go);
    EXPECT_TRUE(h.IsAlive());  // still there for the rest of this frame
    EXPECT_TRUE(go->IsDestroying());
    Step();
    EXPECT_FALSE(h.IsAlive());
    EXPECT_FALSE(hc.IsAlive());  // children and their components go too
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    GameObject* go = world.CreateGameObject("A");
    Handle<Recorder> r(go->AddComponent<Recorder>());
    // The component is hidden from GetComponent at once, but its handle goes dead only after the
    // Step.
    world.Destroy(r.Get());
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // already invisible to lookups
    Step();
    EXPECT_FALSE(r.IsAlive());
    EXPECT_EQ(go->components().size(), 0u);
}

TEST_F(Lifecycle, RegistryCreatesComponentsByTypeName) {
    GameObject* go = world.CreateGameObject("A");
    // Add returns a base pointer, so the cast checks that the name really produced a Recorder. An
    // unknown name gives null and an error that names it.
    EXPECT_NE(dynamic_cast<Recorder*>(ComponentRegistry::Add(*go, "Recorder")), nullptr);
    LogCapture log;
    EXPECT_EQ(ComponentRegistry::Add(*go, "NoSuchThing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchThing"));
}

TEST_F(Lifecycle, GetComponentsInChildrenSkipsInactiveUnlessAsked) {
    GameObject* root = world.CreateGameObject("Root");
    GameObject* a = world.CreateGameObject("A", &root->transform());
    GameObject* b = world.CreateGameObject("B", &root->transform());
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    b->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search starts at the object itself and finds its component even though `b` is inactive.
    // Root has no Recorder, so a search that skipped `b` would come back empty.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
}

}  // namespace
}  // namespace sw
