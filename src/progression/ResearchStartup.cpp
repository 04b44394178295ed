// Research joins start-up at step 4, after the tables are loaded (GameEntry).
#include "core/GameEntry.h"
#include "progression/ResearchManager.h"

namespace Mirvane {
namespace {

struct JoinStartup {
    JoinStartup() {
        StartupHooks::Get().createResearch = [] { ResearchManager::Instance(); };
    }
};
const JoinStartup joinStartup;

}  // namespace
}  // namespace Mirvane
