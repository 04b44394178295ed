// validate_data [DATA_DIR]: checks the shipped data folder and lists every problem.
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/scene/World.h"
#include "validator/DataValidator.h"

// Runs the validation once, prints notes, then problems, then a total, and gives the outcome as
// the exit code: 0 when the report is ok, 1 when it is not.
int main(int argc, char** argv) {
    sw::log::SetConsoleEnabled(false);
    // Exit code 2 keeps a failed start apart from bad data.
    if (!sw::Resources::Init(argc > 1 ? argv[1] : ""))
        return 2;
    sw::World world;
    Mirvane::ValidationReport report = Mirvane::ValidateShippedData();
    for (const auto& note : report.notes)
        std::printf("note: %s\n", note.c_str());
    for (const auto& p : report.problems)
        std::printf("%s\n", p.ToString().c_str());
    std::printf("%zu problem(s) in %s\n", report.problems.size(), sw::Resources::DataDir().c_str());
    return report.ok() ? 0 : 1;
}
