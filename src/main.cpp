// scratchworks: the scratch-card factory and lottery shop.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshModel.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {

// Until the shop itself moves in, a little diorama shows that the world draws and breathes.
class ShowcaseLife : public sw::Component {
protected:
    void Start() override {
        sw::World& w = world();
        fan_ = w.Find("Fan");
        customer_ = w.Find("Customer");
        stage_ = w.Find("Stage");
        if (customer_)
            base_ = customer_->transform().localPosition();
    }
    void Update() override {
        float t = static_cast<float>(world().time().time());
        if (fan_)
            fan_->transform().Rotate({0, 360 * world().time().deltaTime(), 0});
        if (customer_)
            customer_->transform().SetLocalPosition(base_ +
                                                    sw::Vector3{0, 0.06f * std::sin(t * 3), 0});
        if (!stage_)
            return;
        // Sparkles drifting up from the lotto stage.
        sparkles_.clear();
        sw::Vector3 c = stage_->transform().position();
        for (int i = 0; i < 14; ++i) {
            float phase = std::fmod(t * 0.4f + static_cast<float>(i) * 0.137f, 1.0f);
            float a = static_cast<float>(i) * 2.4f;
            sparkles_.push_back(
                {c + sw::Vector3{std::cos(a) * 0.9f, 1.2f + phase * 2.2f, std::sin(a) * 0.9f},
                 0.35f * (1 - phase) + 0.1f,
                 {1.0f, 0.85f, 0.3f, 1 - phase}});
        }
        sw::Renderer::Instance().DrawBillboards(sparkles_);
    }

private:
    sw::GameObject* fan_ = nullptr;
    sw::GameObject* customer_ = nullptr;
    sw::GameObject* stage_ = nullptr;
    sw::Vector3 base_;
    std::vector<sw::Billboard> sparkles_;
};

void SetUpShowcase(sw::Application& app) {
    sw::World& world = app.world();
    sw::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<sw::Camera>();
    camera->SetOrthographicSize(12);
    camera->SetClipPlanes(0.3f, 200);
    // Pitched 50 degrees down and turned 45: the shop reads as a diorama.
    sw::Quaternion look = sw::Quaternion::Euler(50, 45, 0);
    cameraObject->transform().SetPositionAndRotation(
        sw::Vector3{-1.0f, 0.5f, -1.0f} - look * sw::Vector3::Forward() * 60, look);
    sw::Renderer::Instance().ApplyQuality(sw::QualityTier::High);
    if (sw::GameObject* diorama = sw::SpawnModelFile("Meshes/Diorama.json"))
        diorama->AddComponent<ShowcaseLife>();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    sw::OptionsResult parsed = sw::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "scratchworks: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(sw::UsageText().c_str(), stdout);
        return 0;
    }
    sw::Application app(parsed.options);
    app.SetSetup(SetUpShowcase);
    return app.Run();
}
