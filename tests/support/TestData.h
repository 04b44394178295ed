#pragma once
// Where tests find the game's data: the shipped folder in the source tree, the assets the build
// generated, and temporary folders of fixture tables named after the running test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/framework/Resources.h"

namespace Mirvane::test {

inline std::filesystem::path SourceDir() {
    return SW_TEST_SOURCE_DIR;
}
inline std::filesystem::path ShippedAssets() {
    return SourceDir() / "assets";
}
// The atlases and sounds the build drew and synthesised.
inline std::filesystem::path GeneratedAssets() {
    return std::filesystem::path(SW_TEST_BINARY_DIR) / "generated";
}

// A fresh folder under the system's temporary one, unique to this process and test.
inline std::filesystem::path TestFolder(std::string_view purpose) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "sw-" + std::string(purpose) + "-" + std::to_string(::getpid());
    if (info)
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';  // parameterised tests' names carry slashes
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

// A data folder holding every table the data manager loads, empty until a test writes it, and
// the shipped files a test copies in. It is the data folder while it lives.
class DataFolder {
public:
    DataFolder() : dir_(TestFolder("rules")) {
        for (const char* t : {"Ads", "Counter", "Equipment", "Food", "LottoStage", "Office",
                              "Pipeline", "PlayerInfo", "Research", "ResearchItem", "ResearchUI",
                              "Scratchcard", "Task", "Localization"})
            Write(t, "[]");
        sw::Resources::SetDataDir(dir_);
    }
    ~DataFolder() { std::filesystem::remove_all(dir_); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void Write(const std::string& table, const std::string& json) {
        std::filesystem::create_directories(dir_ / "JsonData");
        std::ofstream(dir_ / "JsonData" / (table + ".json")) << json;
    }
    // A shipped file ("Trees/Car.xml") at the same place in this folder.
    void Copy(const std::string& file) {
        std::filesystem::create_directories((dir_ / file).parent_path());
        std::filesystem::copy_file(ShippedAssets() / file, dir_ / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace Mirvane::test
