// The paper-truck part of the car manager: the HUD's paper order sends one truck, or two once
// four lines or more are unlocked, a second apart.
#include "core/PoolManager.h"
#include "core/Save.h"
#include "core/TutorialFlags.h"
#include "floor/PointManager.h"
#include "production/PipelineManager.h"
#include "vehicles/CarManager.h"
#include "vehicles/PaperCar.h"

using namespace Mirvane;

namespace {

constexpr float kReadyTime = 22;
constexpr float kTutorialReadyTime = 20;
constexpr int kTwoTruckLines = 4;

}  // namespace

float CarManager::GetPaparCarReadyTime() {
    return FirstTutorialFinished() ? kReadyTime : kTutorialReadyTime;
}

void CarManager::PaperCarReady() {
    // The tutorial brings its own truck (the CreatePaperCar task).
    if (!FirstTutorialFinished())
        return;
    StartCoroutine(ISendPaperCar());
}

sw::Routine CarManager::ISendPaperCar() {
    const int count = PipelineManager::GetPipelineLevel() < kTwoTruckLines ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        CreatePaperCar(i);
        co_await sw::WaitForSeconds(kPaperCarInterval);
    }
}

PaperCar* CarManager::CreatePaperCar(int index) {
    PointNode* start = PointManager::Instance().FindNode(PaperCarArea::起点, 0);
    if (!start)
        return nullptr;
    auto* truck = PoolManager::Instance().CreateObj<PaperCar>("PaperCar", start->Position());
    if (truck)
        truck->Init(index, GetParkPath(GetPaperKey(index)));
    return truck;
}

std::string CarManager::GetPaperKey(int index) {
    return "Backing_" + std::to_string(index) + "_" + std::to_string(index);
}
