// The files the game builds objects and behaviour from: each tree file must build, and each
// object template, panel template and the scene must build exactly as the game builds them
// (same loaders, same component fields), so a bad one is refused before play instead of
// failing when a car or a customer first spawns.
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/framework/Resources.h"
#include "platform/prefab/Prefabs.h"
#include "validator/Checker.h"
#include "world/MainScene.h"

namespace Mirvane {
namespace {

// "Trees/Car.xml:12: what" → file, line, what.
DataProblem FromLocated(const std::string& error, const std::string& file) {
    DataProblem p{file, "", "", error};
    p.rowKind = "line";
    if (error.rfind(file + ":", 0) == 0) {
        size_t lineStart = file.size() + 1, colon = error.find(':', lineStart);
        if (colon != std::string::npos && colon > lineStart) {
            p.row = error.substr(lineStart, colon - lineStart);
            p.message = error.substr(colon + 1);
            if (!p.message.empty() && p.message.front() == ' ')
                p.message.erase(0, 1);
        }
    }
    return p;
}

// Builds one template file; a problem names the file where the fault lies (an included
// template may be another file). Errors logged on the way (a tree a component loads, a
// template that is not JSON) are problems of this file too.
void CheckBuild(Checker& c, const std::string& file,
                const std::function<bool(nlohmann::json&)>& extra = {}) {
    auto text = sw::Resources::LoadText(file);
    if (!text) {
        c.report.problems.push_back({file, "", "", "cannot be read"});
        return;
    }
    nlohmann::json node = nlohmann::json::parse(*text, nullptr, false);
    if (node.is_discarded() || !node.is_object()) {
        c.report.problems.push_back({file, "", "", "is not a JSON object"});
        return;
    }
    sw::LogCapture log;
    std::vector<sw::TemplateProblem> problems = sw::Prefabs::Check(node, file);
    for (const sw::LogEntry& e : log.Entries())
        if (e.level == sw::LogLevel::Error)
            c.report.problems.push_back({file, "", "", e.message});
    for (const sw::TemplateProblem& p : problems) {
        DataProblem d{p.file, p.node, p.field, p.message};
        d.rowKind = "node";
        c.report.problems.push_back(std::move(d));
    }
    if (problems.empty() && extra)
        extra(node);
}

bool HasComponent(const nlohmann::json& node, std::string_view type) {
    if (node.is_object()) {
        if (auto cs = node.find("components"); cs != node.end() && cs->is_array())
            for (const auto& comp : *cs)
                if (comp.is_object() && comp.value("type", nlohmann::json()) == type)
                    return true;
        if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
            for (const auto& child : *ch)
                if (HasComponent(child, type))
                    return true;
    }
    return false;
}

}  // namespace

void CheckTrees(Checker& c) {
    for (const std::string& file : sw::Resources::List("Trees", ".xml")) {
        auto text = sw::Resources::LoadText(file);
        std::string error;
        if (!text)
            c.report.problems.push_back({file, "", "", "cannot be read"});
        else if (!sw::bt::TreeLibrary::Parse(*text, file, error))
            c.report.problems.push_back(FromLocated(error, file));
    }
}

void CheckTemplates(Checker& c) {
    for (const std::string& file : sw::Resources::List("Prefabs", ".json"))
        CheckBuild(c, file);
}

void CheckPanels(Checker& c) {
    for (const std::string& file : sw::Resources::List("Panels", ".json"))
        CheckBuild(c, file);
}

void CheckScene(Checker& c) {
    if (!sw::Resources::Exists(kMainScene)) {
        c.report.problems.push_back({kMainScene, "", "", "the shop's scene is missing"});
        return;
    }
    CheckBuild(c, kMainScene, [&](nlohmann::json& scene) {
        // Nothing draws the shop without one.
        if (!HasComponent(scene, "Camera"))
            c.report.problems.push_back({kMainScene, "", "components", "no Camera in the scene"});
        return true;
    });
}

}  // namespace Mirvane
