#pragma once
// A world with the game camera on a virtual clock: a 1080x1920 screen, an orthographic camera
// turned like the game's, the camera manager and its touch control.
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/Transform.h"
#include "world/CameraManager.h"
#include "world/TouchCamera.h"

namespace Mirvane::test {

class CameraWorld : public sw::test::SceneTest {
protected:
    CameraWorld() {
        sw::RenderScene::Instance().SetScreenSize(1080, 1920);
        sw::GameObject* object = world.CreateGameObject("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetEulerAngles({50, 45, 0});
        camera = object->AddComponent<sw::Camera>();
        camera->SetOrthographicSize(18);
        camera->SetCullingMask(0x00FF00FFu);
        touch = object->AddComponent<TouchCamera>();
        manager = object->AddComponent<CameraManager>();
        CameraManager::Instance();
        Step();
    }
    sw::Vector3 Position() const { return manager->transform().position(); }

    sw::Camera* camera = nullptr;
    TouchCamera* touch = nullptr;
    CameraManager* manager = nullptr;
};

}  // namespace Mirvane::test
