/*
 * Checks the transform tree: how local and world placement follow from each other, what
 * reparenting keeps, and how children are found and ordered. The tests build small hierarchies,
 * change one link or placement and read the result back without stepping the world, so changes
 * must be visible at once. Parenting also affects activity, and a link that would form a cycle is
 * refused.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace sw {
namespace {

// The tolerance absorbs float rounding from rotations; the actual vector is printed on failure.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_TRUE(Vector3::ApproxEqual(a, b, 1e-3f)) << a.x << "," << a.y << "," << a.z;
}

using TransformTest = test::SceneTest;

TEST_F(TransformTest, WorldPlacementComposesDownTheHierarchy) {
    GameObject* parent = world.CreateGameObject("P");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = world.CreateGameObject("C", &parent->transform());
    // Scaled by 2 this is {0, 0, 2}, the 90 degree turn about Y makes it {2, 0, 0}, and the
    // parent's position adds 10 to x.
    child->transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child->transform().position(),
               {12, 0, 0});  // local forward turned to +X, scaled by 2
    ExpectNear(child->transform().forward(), {1, 0, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});

    parent->transform().SetPosition({0, 5, 0});  // moving the parent moves the cached child matrix
    ExpectNear(child->transform().position(), {2, 5, 0});
    // The reverse path: the offset from the parent is {0, 0, 4}, undoing the turn gives {-4, 0,
    // 0}, and dividing by the scale of 2 gives {-2, 0, 0}.
    child->transform().SetPosition({0, 5, 4});
    ExpectNear(child->transform().localPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPlacement) {
    GameObject* a = world.CreateGameObject("A");
    a->transform().SetPosition({5, 0, 0});
    GameObject* b = world.CreateGameObject("B");
    b->transform().SetPosition({1, 2, 3});

    // True keeps the world placement, so the local position is recomputed as {1, 2, 3} minus {5,
    // 0, 0}.
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {1, 2, 3});
    ExpectNear(b->transform().localPosition(), {-4, 2, 3});

    GameObject* c = world.CreateGameObject("C");
    c->transform().SetLocalPosition({1, 0, 0});
    // False keeps the local position, so the object moves in the world, from x = 1 to 5 + 1 = 6.
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().position(), {6, 0, 0});

    // Without the flag the world placement is kept, so x stays 6. Only `b` is then left under `a`.
    c->transform().SetParent(nullptr);
    ExpectNear(c->transform().position(), {6, 0, 0});
    EXPECT_EQ(a->transform().childCount(), 1);
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivates) {
    GameObject* off = world.CreateGameObject("Off");
    off->SetActive(false);
    GameObject* x = world.CreateGameObject("X");
    // The object's own flag isn't touched, which is why detaching it is enough to make it active
    // again.
    x->transform().SetParent(&off->transform());
    EXPECT_FALSE(x->activeInHierarchy());
    x->transform().SetParent(nullptr);
    EXPECT_TRUE(x->activeInHierarchy());
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B", &a->transform());
    LogCapture log;
    // Accepting this would make each the parent of the other, and a walk up the parents would have
    // no end. The call leaves `a` at the root and logs one error.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(TransformTest, FindLooksAtDirectChildrenBeforeGoingDeep) {
    // Root ─ A ─ Target(deep)
    //      └ Target(direct)
    GameObject* root = world.CreateGameObject("Root");
    GameObject* a = world.CreateGameObject("A", &root->transform());
    GameObject* deep = world.CreateGameObject("Target", &a->transform());
    GameObject* direct = world.CreateGameObject("Target", &root->transform());
    GameObject* leaf = world.CreateGameObject("Leaf", &deep->transform());
    // The direct child wins although the deeper "Target" sits under the earlier sibling, so a
    // plain depth-first search would fail here.
    EXPECT_EQ(&root->transform().Find("Target")->gameObject(), direct);
    EXPECT_EQ(&root->transform().Find("A/Target")->gameObject(), deep);
    // A bare name with no direct match is searched for further down, here three levels below the
    // root.
    EXPECT_EQ(&root->transform().Find("Leaf")->gameObject(), leaf);
    EXPECT_EQ(root->transform().Find("Nope"), nullptr);
    // A path with a missing step gives null, even though a "Leaf" does exist deeper under A.
    EXPECT_EQ(root->transform().Find("A/Nope/Leaf"), nullptr);
    EXPECT_EQ(&leaf->transform().FindAncestor("A")->gameObject(), a);
    EXPECT_EQ(leaf->transform().FindAncestor("Leaf"), nullptr);  // itself is not an ancestor
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject* p = world.CreateGameObject("P");
    GameObject* a = world.CreateGameObject("a", &p->transform());
    world.CreateGameObject("b", &p->transform());
    GameObject* c = world.CreateGameObject("c", &p->transform());
    // The order goes from a, b, c to c, a, b, and the later SetAsLastSibling makes it c, b, a,
    // which puts `a` at index 2.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(&p->transform().GetChild(0)->gameObject(), c);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(2)->gameObject().name(), "a");
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
}

}  // namespace
}  // namespace sw
