// sceneshot: the shop as the game will show it, for looking at the scene while it is built.
//
//     sceneshot [--view shop|counter|line|lotto|food|office|carpark] [--quality High|Mid|Low]
//               [--size N] <the game's options: --headless --screenshot out.png --seconds 2 ...>
#include <cstdio>
#include <string>
#include <vector>

#include "floor/PointManager.h"
#include "platform/app/Application.h"
#include "platform/nav/NavSystem.h"
#include "platform/prefab/Prefabs.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "world/CameraManager.h"
#include "world/MainScene.h"

namespace {

struct ShotOptions {
    std::string view = "shop";
    sw::QualityTier quality = sw::QualityTier::High;
    float size = 0;  // 0: the view's own
};

// The camera stands 30 above the ground, back along its view, as the building moves place it.
sw::Vector3 CameraAt(float x, float z) {
    // x and z are the ground point to look at; the camera is set back by the same amount on both
    // axes, so CameraAt(8, 2) is (-9.8, 30, -15.8).
    return {x - 17.8f, 30, z - 17.8f};
}

// Needs the main scene loaded, as the view positions come from its CameraManager. A view name that
// matches no branch keeps the wide shop view set first.
void Aim(const ShotOptions& shot) {
    auto& manager = Mirvane::CameraManager::Instance();
    sw::Camera* camera = manager.camera();
    if (!camera)
        return;
    sw::Vector3 pos = CameraAt(8, 2);
    float size = 70;
    if (shot.view == "counter") {
        pos = manager.counterOffSets.at(1), size = 15;
    } else if (shot.view == "line") {
        pos = manager.pipelineOffSets.at(0), size = 15;
    } else if (shot.view == "lotto") {
        pos = manager.lottoOffSets, size = 15;
    } else if (shot.view == "food") {
        pos = manager.foodOffSets.at(3), size = 15;
    } else if (shot.view == "office") {
        pos = manager.officeOffSets, size = 15;
    } else if (shot.view == "carpark") {
        pos = CameraAt(-28, 12), size = 22;
    }
    // The manager's transform is moved, not the camera's; only the zoom is set on the camera
    // itself. A size of zero or less falls back to the view's own.
    manager.transform().SetPosition(pos);
    camera->SetOrthographicSize(shot.size > 0 ? shot.size : size);
}

// A few pooled objects at their places, so the picture shows the shop at work.
void Populate() {
    auto& points = Mirvane::PointManager::Instance();
    // A pool that gives no object is skipped, so the rest of the picture is still made.
    auto placeAt = [](const char* pool, sw::Vector3 at, float yaw, int variant) {
        sw::GameObject* object = sw::Prefabs::Instantiate(pool);
        if (!object)
            return;
        object->transform().SetPosition(at);
        object->transform().SetEulerAngles({0, yaw, 0});
        // Show one body variant: children from 1 (people) or 2 (cars) are the variants.
        if (sw::Transform* bodies = object->transform().Find("Modles")) {
            // Child 0 is left as it is. The variant wraps round, so 15 % 14 = 1 shows child 2. The
            // modulus must not exceed the number of bodies, or some objects would show none.
            for (int i = 1; i < bodies->childCount(); ++i)
                bodies->GetChild(i)->gameObject().SetActive(i == 1 + variant % 14);
        }
        if (sw::Transform* bodies = object->transform().Find("Modle")) {
            // Children 0 and 1 are left alone here, so variant 9 shows child 2 + 9 % 7 = 4.
            for (int i = 2; i < bodies->childCount(); ++i)
                bodies->GetChild(i)->gameObject().SetActive(i == 2 + variant % 7);
        }
    };
    // Places an object at a named marker; a marker that isn't found is passed over.
    auto place = [&](const char* pool, const std::string& marker, float yaw, int variant) {
        if (Mirvane::PointNode* node = points.FindNode(marker))
            placeAt(pool, node->Position(), yaw, variant);
    };
    // The parking paths are looked up under the parent of the PointManager, which must therefore
    // have one.
    sw::Transform* shop = points.transform().parent();
    using Mirvane::NpcArea;
    // Runs on through people and cars so that neighbours get different bodies. For people it
    // advances even when a marker is missing, which keeps the others' looks unchanged.
    int v = 0;
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 6; k += 2)
            place("NPC", Mirvane::PointManager::NodeName(NpcArea::柜台, c, k), 90, v++);
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 3; ++k)
            place("NPC", Mirvane::PointManager::NodeName(NpcArea::排队, q, k), -90, v++);
    // Every third path point from 2 to 35 gets a walker, each turned 90 degrees further than the
    // last: 60, 150, 240 and so on.
    for (int i = 2; i < 38; i += 3)
        place("NPC", Mirvane::PointManager::NodeName(NpcArea::顾客路径, i, 0), 30.0f * i, v++);
    // Row 1 fills all six places, row 2 every other one. Each path found must have at least four
    // children, as the car stands at the fourth.
    for (int r = 1; r <= 2; ++r)
        for (int o = 0; o < 6; o += (r == 1 ? 1 : 2))
            if (sw::Transform* path =
                    shop->Find("ParkingPath_" + std::to_string(r) + "_" + std::to_string(o)))
                placeAt("Car", path->GetChild(3)->position(), 0, v++);
    place("Cart", "等待点", 0, 0);
    place("RichMan", "土豪跳舞点", 200, 0);
    place("PaperCar", "运纸车倒车点_0", 180, 0);
}

}  // namespace

int main(int argc, char** argv) {
    ShotOptions shot;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--view" && i + 1 < argc) {
            shot.view = argv[++i];
        } else if (a == "--quality" && i + 1 < argc) {
            std::string q = argv[++i];
            // Any word other than Low or Mid gives High.
            shot.quality = q == "Low"   ? sw::QualityTier::Low
                           : q == "Mid" ? sw::QualityTier::Mid
                                        : sw::QualityTier::High;
        } else if (a == "--size" && i + 1 < argc) {
            // Taken here as the camera's orthographic size, so a --size with a value never reaches
            // the game's own options.
            shot.size = std::stof(argv[++i]);
        } else {
            // Everything else goes on to ParseOptions, including one of the options above when its
            // value is missing.
            rest.push_back(a);
        }
    }
    sw::OptionsResult parsed = sw::ParseOptions(rest);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "sceneshot: %s\n", parsed.error.c_str());
        return 2;
    }
    sw::Application app(parsed.options);
    // The order matters: Populate and Aim use managers that belong to the scene, so it is loaded
    // first, and navigation is built before the pooled objects are placed. If loading fails, the
    // remaining steps are skipped.
    app.SetSetup([shot](sw::Application&) {
        sw::Renderer::Instance().ApplyQuality(shot.quality);
        if (!Mirvane::LoadMainScene())
            return;
        sw::NavSystem::Instance().BuildFromScene();
        Populate();
        Aim(shot);
    });
    return app.Run();
}
