/*
 * Checks that JSON templates become the right game objects and that faulty ones are refused whole.
 * `SetUp` writes the `Wheel` and `Car` templates into a temporary directory, makes it the data
 * directory and registers a loader for the `Lamp` component. Tests then instantiate templates by
 * file name and look at the resulting objects, or at the captured log and the world's object count
 * when the template is bad. `Prefabs::Check` reports the same kind of faults as data instead of
 * log lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// Remembers what it was configured with when it woke.
class Lamp : public Component {
public:
    float brightness = 0;
    // Stays -1 until `Awake` runs. A value of 0 would mean that the lamp woke before its loader
    // had set the brightness.
    float brightnessAtAwake = -1;

protected:
    void Awake() override { brightnessAtAwake = brightness; }
};
// Makes the type known by name, so that a template can ask for a `Lamp`; the loader registered in
// `SetUp` only fills in its members.
SW_REGISTER_COMPONENT(Lamp);

struct PrefabsTest : ::testing::Test {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() /
                   ("sw-prefab-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    World world;

    void SetUp() override {
        fs::create_directories(dir / "Prefabs");
        Resources::SetDataDir(dir);
        // Templates are cached by the prefab code, and a copy from an earlier test must not stand
        // in for a file of the same name in this directory.
        Prefabs::ClearCache();
        // A loader reports a bad value by filling `error` and returning false; the tests below
        // expect that text in the log.
        Prefabs::RegisterLoader("Lamp",
                                [](Component& c, const nlohmann::json& j, std::string& error) {
                                    // Checked before `value()` is called below, because that
                                    // throws when the member exists with the wrong type.
                                    if (j.contains("brightness") && !j["brightness"].is_number()) {
                                        error = "brightness must be a number";
                                        return false;
                                    }
                                    // `at()` throws for a missing key. This lets a template
                                    // trigger an exception inside a loader, which `Instantiate`
                                    // must turn into a logged error.
                                    if (j.contains("throw"))
                                        (void)j.at("no such member");  // a slip that throws
                                    // A lamp without the member gets 1, which differs from the
                                    // field's own 0.
                                    static_cast<Lamp&>(c).brightness = j.value("brightness", 1.0f);
                                    return true;
                                });
        Write("Wheel", R"({"name": "Wheel", "components": [{"type": "Lamp", "brightness": 2}]})");
        // Covers placement, a single number as scale for all three axes, children included from
        // another template with their own overrides, and children written in place.
        Write("Car", R"({
            "name": "Car", "tag": "Car", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
            "components": [{"type": "Lamp", "brightness": 5}],
            "children": [
                {"prefab": "Wheel", "name": "WheelL", "position": [-1, 0, 0]},
                {"prefab": "Wheel", "name": "WheelR", "position": [1, 0, 0], "active": false},
                {"name": "Roof", "children": [{"name": "Sign"}]}
            ]})");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before anything reads it.
        std::ofstream(dir / "Prefabs" / (name + ".json")) << text;
    }
};

TEST_F(PrefabsTest, BuildsTheHierarchyWithPlacementTagsAndComponents) {
    GameObject* car = Prefabs::Instantiate("Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "Car(Clone)");
    EXPECT_EQ(car->tag(), "Car");
    EXPECT_EQ(car->layer(), 3);
    EXPECT_TRUE(Vector3::ApproxEqual(car->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Vector3::ApproxEqual(car->transform().localScale(), {2, 2, 2}));
    // Forward is +Z; a turn of 90° about Y points it along +X.
    EXPECT_TRUE(Vector3::ApproxEqual(car->transform().forward(), {1, 0, 0}));
    ASSERT_EQ(car->transform().childCount(), 3);
    GameObject& left = car->transform().Find("WheelL")->gameObject();
    // The local position is kept as written, untouched by the parent's scale of 2.
    EXPECT_TRUE(Vector3::ApproxEqual(left.transform().localPosition(), {-1, 0, 0}));
    // The 2 comes from `Wheel`: overriding the name and position in `Car` leaves the included
    // components as they were.
    EXPECT_FLOAT_EQ(left.GetComponent<Lamp>()->brightness, 2);
    EXPECT_FALSE(car->transform().Find("WheelR")->gameObject().activeSelf());  // the override wins
    EXPECT_NE(car->transform().Find("Roof/Sign"), nullptr);
}

TEST_F(PrefabsTest, ComponentsWakeAfterTheyAreConfigured) {
    GameObject* car = Prefabs::Instantiate("Car");
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->GetComponent<Lamp>()->brightnessAtAwake, 5);
    // `Find` also returns children that are switched off, which is what makes this lamp reachable.
    Lamp* right = car->transform().Find("WheelR")->gameObject().GetComponent<Lamp>();
    EXPECT_FLOAT_EQ(right->brightnessAtAwake, -1);  // inactive: not awake yet
}

TEST_F(PrefabsTest, BadTemplatesAreReportedWithTheirFileAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        const char* text;
        const char* fragment;
    };
    // `name` is used as the file name, and `fragment` must turn up in an error. `Loop` includes
    // itself, so it must be stopped by a nesting error and not recurse without end.
    const Case cases[] = {
        {"UnknownType", R"({"name": "X", "components": [{"type": "Warp"}]})", "Warp"},
        {"BadValue", R"({"name": "X", "components": [{"type": "Lamp", "brightness": "max"}]})",
         "brightness"},
        {"BadPosition", R"({"name": "X", "position": [1, 2]})", "position"},
        {"Missing", R"({"name": "X", "children": [{"prefab": "Nowhere"}]})", "Nowhere"},
        {"Loop", R"({"name": "X", "children": [{"prefab": "Loop"}]})", "nest"},
        {"NotJson", R"({"name": )", "NotJson"},
        // Values of the wrong JSON type are refused, never thrown past the loader.
        {"NameNotText", R"({"name": 5})", "field name: must be text, not 5"},
        {"ChildNameNotText", R"({"name": "X", "children": [{"name": ["a"]}]})",
         "node X field name: must be text"},
        {"TypeNotText", R"({"name": "X", "components": [{"type": 7}]})",
         "node X field components[0].type: a component needs a \"type\" naming it, not 7"},
        {"TagNotText", R"({"name": "X", "tag": 3})", "field tag: must be text"},
        {"LayerNotWhole", R"({"name": "X", "layer": "top"})",
         "field layer: must be a whole number"},
        {"ActiveNotBool", R"({"name": "X", "active": "yes"})",
         "field active: must be true or false"},
        {"LoaderThrows", R"({"name": "X", "components": [{"type": "Lamp", "throw": true}]})",
         "node X field components[0]: Lamp: cannot read its members"},
    };
    for (const auto& c : cases) {
        Write(c.name, c.text);
        // A fresh capture for each case, so a message from an earlier one cannot satisfy the
        // checks.
        LogCapture log;
        // Some cases fail below the root or after it has been read, so the count shows that no
        // part of the hierarchy stays in the world.
        size_t before = world.objectCount();
        EXPECT_EQ(Prefabs::Instantiate(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.fragment)) << c.name;
        EXPECT_TRUE(log.Contains(std::string(c.name))) << c.name << ": the file is named";
        EXPECT_EQ(world.objectCount(), before) << c.name;
    }
}

TEST_F(PrefabsTest, AFaultInAnIncludedTemplateNamesThatFileAndThePathToIt) {
    Write("BadWheel", R"({"name": "W", "components": [{"type": false}]})");
    Write("Truck", R"({"name": "Truck", "children": [{"prefab": "BadWheel"}]})");
    LogCapture log;
    EXPECT_EQ(Prefabs::Instantiate("Truck"), nullptr);
    // The path joins the root's name, the name of the included template and that template's own
    // root: Truck, BadWheel, W.
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Prefabs/BadWheel.json node Truck/BadWheel/W field components[0].type"));
    // `Check` takes the parsed JSON and the file name to report for it, but the fault is still
    // placed in the included file, where it has to be corrected.
    std::vector<TemplateProblem> found = Prefabs::Check(
        nlohmann::json::parse(R"({"name": "Truck", "children": [{"prefab": "BadWheel"}]})"),
        "Prefabs/Truck.json");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "Prefabs/BadWheel.json");
    EXPECT_EQ(found[0].node, "Truck/BadWheel/W");
    EXPECT_EQ(found[0].field, "components[0].type");
}

// The counterpart of the bad templates: a valid one gives an empty list, and checking it neither
// adds objects to the world nor logs an error.
TEST_F(PrefabsTest, ACheckLeavesNothingBehindAndLogsNothing) {
    size_t before = world.objectCount();
    LogCapture log;
    auto car = nlohmann::json::parse(R"({"name": "Car", "components": [{"type": "Lamp"}]})");
    EXPECT_TRUE(Prefabs::Check(car, "Prefabs/Car.json").empty());
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace sw
