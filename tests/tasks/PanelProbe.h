#pragma once
// A stand-in for a panel this test binary does not link: registered under the panel's name,
// with a one-object template in the test's data folder, so that opening it by name is seen.
#include <string>

#include "core/UIBase.h"
#include "support/TestData.h"

namespace Mirvane::test {

inline void WritePanelTemplate(const DataFolder& data, const std::string& type) {
    std::filesystem::create_directories(data.dir() / "Panels");
    std::ofstream(data.dir() / "Panels" / (type + ".json"))
        << R"({"name": ")" << type << R"(", "components": [{"type": "RectTransform"}]})";
}

}  // namespace Mirvane::test
