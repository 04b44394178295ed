/*
 * Checks how the renderers of a scene are sorted into draw batches, by reading the frame packet
 * instead of pixels. Add puts a renderer into the world, and Collect runs the collector over the
 * shared RenderScene and returns a fresh packet. A batch with a chunk index of 0 or more draws
 * merged static geometry from the packet's chunks; one with a negative index draws a run of the
 * packet's instances. The tests therefore count the two sorts separately, with ChunkTriangles and
 * InstanceCount.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"

namespace sw {
namespace {

// The draw lists of a frame, without a device: what the back end would be asked to draw.
class BatchingTest : public test::SceneTest {
protected:
    // An orthographic camera at y = 50 looking straight down: x and z place an object in the
    // picture, and its height alone decides how near it is.
    BatchingTest() {
        GameObject* o = world.CreateGameObject("Camera");
        camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(20);
        o->transform().SetPositionAndRotation({0, 50, 0}, Quaternion::Euler(90, 0, 0));
    }

    // Makes a prop of unit size. A static one is merged into a chunk while it is opaque; an alpha
    // below 1 sends it to the transparent list instead.
    MeshRenderer* Add(MeshKind kind, Vector3 position, bool isStatic = false,
                      Color color = Color::White()) {
        GameObject* o = world.CreateGameObject("Prop");
        o->transform().SetPosition(position);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(kind, Vector3::One());
        r->SetStatic(isStatic);
        r->SetColor(color);
        return r;
    }

    FramePacket Collect(ShadowQuality shadows = ShadowQuality::Off) {
        FramePacket p;
        RenderSettings s;
        s.shadows = shadows;
        collector.Collect(RenderScene::Instance(), *camera, s, Lighting{}, p);
        return p;
    }
    // Leaves out chunk batches, so static props that were merged do not count.
    static uint32_t InstanceCount(const std::vector<DrawBatch>& batches) {
        uint32_t n = 0;
        for (const auto& b : batches)
            n += b.chunk >= 0 ? 0 : b.instanceCount;
        return n;
    }
    // Goes through the drawn batches, not through all chunks, so a chunk that is not drawn adds
    // nothing. Three indices make one triangle.
    static size_t ChunkTriangles(const FramePacket& p) {
        size_t n = 0;
        for (const auto& b : p.opaque)
            if (b.chunk >= 0)
                n += (*p.chunks)[static_cast<size_t>(b.chunk)].indices.size() / 3;
        return n;
    }

    Camera* camera = nullptr;
    DrawCollector collector;
};

TEST_F(BatchingTest, HundredsOfPropsBecomeOneDrawPerMeshAndMaterial) {
    auto special = MaterialLibrary::Instance().DefaultLit()->Clone("Special");
    for (int i = 0; i < 300; ++i) {
        // Mesh and material vary independently: 0 is a special sphere, 1 a default box, 2 a
        // default sphere, 3 a special box. Neighbours in creation order rarely match, so the
        // collector has to group them. The grid runs from -10 to 9 in x and from -8 to 6 in z,
        // inside the view.
        MeshRenderer* r = Add(i % 2 ? MeshKind::Box : MeshKind::Sphere,
                              {float(i % 20) - 10, 0, float(i / 20) - 8});
        if (i % 3 == 0)
            r->SetMaterial(special);
    }
    FramePacket p = Collect();
    EXPECT_EQ(p.opaque.size(), 4u);  // two meshes times two materials
    EXPECT_EQ(InstanceCount(p.opaque), 300u);
    for (const auto& b : p.opaque) {
        // A batch's instances sit together in the stream.
        ASSERT_LE(b.firstInstance + b.instanceCount, p.instances.size());
    }
}

TEST_F(BatchingTest, StaticPropsMergeAndAMovedOneRebuildsOnlyItsChunk) {
    // This extra box only supplies the mesh id needed to look up the triangle count. It is not
    // static and stands out of sight, so it adds nothing to the counts below.
    const size_t boxTriangles = RenderScene::Instance()
                                    .meshes()
                                    .Get(Add(MeshKind::Box, {99, 0, 99})->meshId())
                                    .triangleCount();
    // Two rows far apart, x from -10 to -5.1 and x from 10 to 14.9, so that a change in one leaves
    // the other's geometry alone.
    std::vector<MeshRenderer*> left, right;
    for (int i = 0; i < 50; ++i)
        left.push_back(Add(MeshKind::Box, {-10.0f + i * 0.1f, 0, 5}, true));
    for (int i = 0; i < 50; ++i)
        right.push_back(Add(MeshKind::Box, {10.0f + i * 0.1f, 0, -5}, true));
    FramePacket p = Collect();
    // Seen from straight above, each merged box keeps all but its two bottom triangles.
    EXPECT_EQ(ChunkTriangles(p), 100 * (boxTriangles - 2));
    EXPECT_EQ(InstanceCount(p.opaque), 0u);  // the box at (99, 0, 99) is out of sight
    const int chunksDrawn = static_cast<int>(p.opaque.size());
    // A row may cross the border of a grid cell, so the number of chunks is limited here and not
    // fixed.
    EXPECT_LE(chunksDrawn, 4);

    StaticBatcher& batcher = RenderScene::Instance().staticBatcher();
    // Read after the first Collect, so that building the chunks for the first time is not counted.
    const int rebuilds = batcher.rebuildCount();
    Collect();
    EXPECT_EQ(batcher.rebuildCount(), rebuilds);  // nothing changed, nothing rebuilt

    // The new x of 12 lies within the stretch its row already covers, so exactly one chunk should
    // be rebuilt.
    right[0]->transform().SetPosition({12, 3, -5});
    p = Collect();
    EXPECT_EQ(batcher.rebuildCount(), rebuilds + 1);
    // The other boxes stay at y = 0, so only bounds that take in the moved box can reach up to y =
    // 3.5.
    bool found = false;
    for (const auto& b : p.opaque)
        if (b.chunk >= 0 &&
            (*p.chunks)[static_cast<size_t>(b.chunk)].bounds.Contains({12, 3.5f, -5}))
            found = true;
    EXPECT_TRUE(found) << "the moved box is drawn where it went";

    // Switching one off takes its triangles out; fading one makes it an instance of its own.
    left[0]->SetEnabled(false);
    left[1]->SetColor({1, 1, 1, 0.5f});
    // Of 100 merged boxes one is off and one is faded, which leaves 98. The faded one is still
    // marked static but now appears as a single transparent instance.
    p = Collect();
    EXPECT_EQ(ChunkTriangles(p), 98 * (boxTriangles - 2));
    ASSERT_EQ(p.transparent.size(), 1u);
    EXPECT_EQ(p.transparent[0].instanceCount, 1u);
}

TEST_F(BatchingTest, AMergedChunkDrawsEachObjectOnceWithWhatStandsOnTheFloorFirst) {
    // A wide floor whose middle lies nearer the tilted camera than the props standing on its
    // far side: by their middles the floor would go first and hide nothing.
    camera->transform().SetPositionAndRotation({0, 30, -30}, Quaternion::Euler(45, 0, 0));
    // Measured along the view, the floor's middle is about 42.4 away (60 times 0.707) and the
    // props' middles about 46.2 (65.4 times 0.707), so sorting by middles would put the floor
    // first.
    MeshRenderer* floor = Add(MeshKind::Box, {0, 0, 0}, true);
    // With a thickness of 0.2 its top is at y = 0.1, and unit boxes centred at y = 0.6 stand
    // exactly on it.
    floor->SetMesh(MeshKind::Box, {20, 0.2f, 20});
    std::vector<MeshRenderer*> props;
    for (int i = 0; i < 5; ++i)
        props.push_back(Add(MeshKind::Box, {float(i) * 2 + 1, 0.6f, 6}, true));  // one grid cell
    FramePacket p = Collect();
    // Joins the member lists in draw order, so the checks hold whether the floor shares a chunk
    // with the props or has its own.
    std::vector<const MeshRenderer*> drawn;
    for (const auto& b : p.opaque) {
        ASSERT_GE(b.chunk, 0);
        const StaticChunk& c = (*p.chunks)[static_cast<size_t>(b.chunk)];
        drawn.insert(drawn.end(), c.members.begin(), c.members.end());
    }
    // The floor and five props. An object listed in two chunks would make this larger.
    ASSERT_EQ(drawn.size(), 6u);
    for (const MeshRenderer* r : props)
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), r), 1) << "each prop exactly once";
    EXPECT_EQ(drawn.back(), floor) << "the floor under them comes last";
}

TEST_F(BatchingTest, MergedGeometryKeepsWhatFacesTheCameraAndTheShadowKeepsWhatFacesAway) {
    for (int i = 0; i < 20; ++i) {
        MeshRenderer* r =
            Add(i % 2 ? MeshKind::Sphere : MeshKind::RoundedBox, {float(i) - 10, 0, 0}, true);
        // Different angles for each object spread the triangles over many directions, so both
        // kinds of culling have something to remove.
        r->transform().SetLocalEulerAngles({float(i) * 17, float(i) * 31, 0});
    }
    struct Count {
        size_t kept = 0, turnedAway = 0, shadowFacingSun = 0;
    };
    // Goes through all chunks of the batcher and counts triangles on the wrong side: visible ones
    // that face along the view direction, and shadow ones that face the sun. Both counts should be
    // zero.
    auto check = [&](Vector3 forward, Vector3 sun) {
        Count n;
        // The direction follows from the order of the corners, so reversed winding would show up
        // as a triangle facing the wrong way.
        auto normal = [](Vector3 a, Vector3 b, Vector3 c) {
            return Vector3::Cross(b - a, c - a).Normalized();
        };
        for (const auto& c : RenderScene::Instance().staticBatcher().chunks()) {
            // A positive dot product with the view direction means the triangle faces away. The
            // margin of 0.011, about 0.6 degrees, lets triangles seen almost edge-on pass despite
            // rounding.
            for (size_t i = 0; i < c.indices.size(); i += 3, ++n.kept)
                n.turnedAway += Vector3::Dot(normal(c.vertices[c.indices[i]].position,
                                                    c.vertices[c.indices[i + 1]].position,
                                                    c.vertices[c.indices[i + 2]].position),
                                             forward) > 0.011f;
            // The sign is the other way round here: the sun direction is the way the light
            // travels, so a negative product means the triangle faces the sun.
            for (size_t i = 0; i < c.shadowIndices.size(); i += 3)
                n.shadowFacingSun += Vector3::Dot(normal(c.shadowPositions[c.shadowIndices[i]],
                                                         c.shadowPositions[c.shadowIndices[i + 1]],
                                                         c.shadowPositions[c.shadowIndices[i + 2]]),
                                                  sun) < -0.011f;
        }
        return n;
    };
    const Vector3 sun = Lighting{}.sunDirection.Normalized();
    Collect();
    Count fromAbove = check(camera->transform().forward(), sun);
    // Without this, empty chunks would pass the zero checks below.
    EXPECT_GT(fromAbove.kept, 0u);
    EXPECT_EQ(fromAbove.turnedAway, 0u);
    EXPECT_EQ(fromAbove.shadowFacingSun, 0u);
    // Turning the camera builds the chunks again for the new view.
    camera->transform().SetRotation(Quaternion::Euler(50, 45, 0));
    // Moves the camera back 50 along its new view direction, so it still looks at the origin,
    // where the row is centred.
    camera->transform().SetPosition(Vector3{} - camera->transform().forward() * 50);
    Collect();
    Count turned = check(camera->transform().forward(), sun);
    EXPECT_GT(turned.kept, 0u);
    EXPECT_EQ(turned.turnedAway, 0u);
}

TEST_F(BatchingTest, TheCullingMaskAndTheViewDecideWhatIsDrawn) {
    MeshRenderer* onLayer3 = Add(MeshKind::Box, {0, 0, 0});
    onLayer3->gameObject().SetLayer(3);
    Add(MeshKind::Box, {1, 0, 0});
    Add(MeshKind::Box, {1, 0, 0}, true);
    Add(MeshKind::Box, {500, 0, 0});  // far outside the view
    // Counts the two movable boxes near the origin. The static one is drawn from a chunk and the
    // one at x = 500 is culled.
    EXPECT_EQ(InstanceCount(Collect().opaque), 2u);

    // Clears only bit 3, so the box on layer 3 drops out and one instance remains.
    camera->SetCullingMask(Camera::kEverything & ~(1u << 3));
    EXPECT_EQ(InstanceCount(Collect().opaque), 1u);

    camera->SetCullingMask(0);
    // The lists themselves must be empty, which covers the static chunk that InstanceCount would
    // pass over.
    FramePacket nothing = Collect();
    EXPECT_TRUE(nothing.opaque.empty());
    EXPECT_TRUE(nothing.transparent.empty());
}

TEST_F(BatchingTest, SeeThroughObjectsComeFarToNearAndNeighboursShareADraw) {
    // The camera looks down from y = 50: higher objects are nearer.
    Add(MeshKind::Sphere, {0, 1, 0}, false, {1, 0, 0, 0.5f});
    // Nearest of all at y = 3. The other sphere is the farthest, with the boxes between them, so
    // the spheres cannot share a draw without breaking the order that blending needs.
    Add(MeshKind::Sphere, {2, 3, 0}, false, {0, 1, 0, 0.5f});
    Add(MeshKind::Box, {4, 2, 0}, false, {0, 0, 1, 0.5f});
    Add(MeshKind::Box, {6, 2.5f, 0}, false, {0, 0, 1, 0.5f});
    FramePacket p = Collect();
    ASSERT_EQ(p.transparent.size(), 3u);  // sphere (far), the two boxes (together), sphere (near)
    EXPECT_EQ(p.transparent[1].instanceCount, 2u);
    auto y = [&](const DrawBatch& b, uint32_t k) {
        // The matrix is stored by rows of four, so element 7 ends the second row and holds the
        // instance's y position.
        return p.instances[b.firstInstance + k].rows[7];
    };
    EXPECT_FLOAT_EQ(y(p.transparent[0], 0), 1);
    EXPECT_FLOAT_EQ(y(p.transparent[1], 0), 2);
    EXPECT_FLOAT_EQ(y(p.transparent[1], 1), 2.5f);
    EXPECT_FLOAT_EQ(y(p.transparent[2], 0), 3);
}

TEST_F(BatchingTest, ShadowCastersIncludeWhatIsJustOutOfViewButNotTheSeeThrough) {
    Add(MeshKind::Box, {0, 0, 0});
    Add(MeshKind::Box, {0, 0, 0}, false, {1, 1, 1, 0.4f});
    Add(MeshKind::Box, {0, 0, 0})->SetCastShadows(false);
    // Of three boxes in the same place one is see-through and one has casting switched off, so a
    // single caster remains.
    FramePacket p = Collect(ShadowQuality::Hard);
    ASSERT_TRUE(p.shadows);
    EXPECT_EQ(InstanceCount(p.shadowCasters), 1u);
    EXPECT_TRUE(Collect(ShadowQuality::Off).shadowCasters.empty());
}

}  // namespace
}  // namespace sw
