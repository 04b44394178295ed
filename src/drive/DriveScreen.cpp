/*
 * Looks things up on the live screen and scene and turns them into JSON or points for a session.
 * Widget lists and path lookups start from a new sw::CatalogWidgets() on each call, so nothing is
 * kept between commands. A lookup by path or name has to settle on one result; otherwise the local
 * Fail raises a RequestError, with the candidates' scene paths joined by Listed. Object lookups
 * walk the scene roots instead, then go through layout or the camera to a point that CheckOnScreen
 * must accept.
 */
#include "drive/DriveScreen.h"

#include <cmath>
#include <map>

#include "drive/DriveRequest.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WidgetCatalog.h"

namespace Mirvane::drive {
namespace {

// At most this many matches are named in an error.
constexpr size_t kMatchesNamed = 10;

// To a tenth of a pixel, whole pixels written without a fraction.
nlohmann::json Tenths(float v) {
    // 12.34 gives 12.3, while 12.97 gives 13.0, which then goes out as the integer 13.
    const double tenths = std::round(static_cast<double>(v) * 10) / 10;
    // The bound keeps the cast to long long in range; larger values stay floating point.
    if (tenths == std::floor(tenths) && std::fabs(tenths) < 1e9)
        return static_cast<long long>(tenths);
    return tenths;
}

nlohmann::json RectJson(const sw::Rect& r) {
    return {Tenths(r.x), Tenths(r.y), Tenths(r.width), Tenths(r.height)};
}

sw::Vector2 Middle(const sw::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

[[noreturn]] void Fail(const std::string& command, const std::string& why) {
    throw RequestError(command + ": " + why);
}

std::string ScenePath(const sw::GameObject& go) {
    std::string path = go.name();
    // Each parent is put in front, so the path reads root first, as "Hud/Panel/Close".
    for (const sw::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// Every active object of the tree with that name.
void CollectNamed(sw::GameObject& go, const std::string& name, std::vector<sw::GameObject*>& out) {
    // An inactive object ends the walk here, since nothing below it can be active either.
    if (!go.activeInHierarchy())
        return;
    if (go.name() == name)
        out.push_back(&go);
    const sw::Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        CollectNamed(t.GetChild(i)->gameObject(), name, out);
}

template <class Paths>
std::string Listed(const Paths& paths) {
    std::string out;
    size_t n = 0;
    for (const std::string& p : paths) {
        // Ten paths are named and an eleventh becomes the dots, so a list of exactly ten has none.
        if (n++ == kMatchesNamed) {
            out += ", ...";
            break;
        }
        out += (out.empty() ? "" : ", ") + p;
    }
    return out;
}

// The shown entries, with the scene path added where two of them share a short path.
nlohmann::json ListShown(bool pointers) {
    std::vector<sw::WidgetEntry> all = sw::CatalogWidgets();
    std::map<std::string, int> uses;
    // A button faded to nothing still takes a finger: it is listed, marked not visible.
    auto listed = [pointers](const sw::WidgetEntry& e) {
        return pointers ? e.takesPointer && (e.shown || e.invisibleTarget) : e.isText && e.shown;
    };
    // Counted in a pass of its own, so that both of two entries with one path get a scene_path,
    // not just the later one.
    for (const auto& e : all)
        if (listed(e))
            ++uses[e.path];
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : all) {
        if (!listed(e))
            continue;
        // Dropped after the count, so a text sharing its path with an empty one still gets a
        // scene_path.
        if (!pointers && e.text.empty())
            continue;
        nlohmann::json item = {{"path", e.path}, {"text", e.text}, {"rect", RectJson(e.screen)}};
        if (pointers)
            item["enabled"] = e.enabled;
        if (pointers && !e.shown)
            item["visible"] = false;
        if (uses[e.path] > 1)
            item["scene_path"] = e.scenePath;
        list.push_back(std::move(item));
    }
    return list;
}

}  // namespace

nlohmann::json ShownWidgets() {
    return {{"widgets", ListShown(true)}};
}

nlohmann::json ShownTexts() {
    return {{"texts", ListShown(false)}};
}

WidgetTarget FindShownWidget(const std::string& command, const std::string& path) {
    std::vector<sw::WidgetEntry> all = sw::CatalogWidgets();
    // These point into `all`, which must stay alive and unchanged until the result is built.
    std::vector<const sw::WidgetEntry*> matches = sw::MatchWidgets(all, path, false);
    if (matches.empty())
        Fail(command, "no widget at '" + path + "'");
    // A path that names a shown widget and a hidden one (a panel and its closed twin) means the
    // one on the screen, as a finger sees it.
    std::vector<const sw::WidgetEntry*> shown;
    for (const auto* e : matches)
        if (e->shown || e->invisibleTarget)
            shown.push_back(e);
    // One shown match wins over any number of hidden ones. With none shown, a single hidden match
    // goes on to the error below that says why, while two or more fail here as ambiguous.
    if (shown.size() > 1 || (shown.empty() && matches.size() > 1)) {
        std::vector<std::string> names;
        for (const auto* e : shown.empty() ? matches : shown)
            names.push_back(e->scenePath);
        Fail(command, "'" + path + "' matches " + std::to_string(names.size()) +
                          " widgets: " + Listed(names));
    }
    const sw::WidgetEntry& e = shown.empty() ? *matches.front() : *shown.front();
    if (!e.shown && !e.invisibleTarget) {
        // An active object that has a width but is not shown is reported as off the screen; an
        // inactive or zero-width one as hidden.
        const bool placed = e.object->activeInHierarchy() && e.screen.width > 0;
        Fail(command, "widget '" + path + "' is " + (placed ? "off the screen" : "hidden"));
    }
    // A disabled widget is not refused here; `enabled` tells the caller.
    return {e.path, Middle(e.screen), e.enabled};
}

void CheckOnScreen(const std::string& command, sw::Vector2 p) {
    const sw::Vector2 size = sw::UiSystem::Instance().ScreenSize();
    // The far edges are outside: at a width of 1080, x = 1079.5 passes and 1080 fails.
    if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y)
        Fail(command, "point [" + Tenths(p.x).dump() + ", " + Tenths(p.y).dump() +
                          "] is off the screen (" + std::to_string(static_cast<int>(size.x)) + "x" +
                          std::to_string(static_cast<int>(size.y)) + ")");
}

sw::Vector2 ScreenPointOfObject(const std::string& command, const std::string& nameOrPath) {
    std::vector<sw::GameObject*> found;
    // A slash makes it a path from a root: "Hud/Panel/Close" looks for "Panel/Close" under the
    // roots named "Hud". Without one, the name is searched through whole trees, roots included.
    const bool isPath = nameOrPath.find('/') != std::string::npos;
    const std::string rootName = nameOrPath.substr(0, nameOrPath.find('/'));
    for (const auto& root : sw::World::Current().roots()) {
        if (isPath) {
            if (root->name() != rootName)
                continue;
            // Find answers at most one transform, so several matches for a path can come only from
            // roots sharing a name.
            if (sw::Transform* t = root->transform().Find(nameOrPath.substr(rootName.size() + 1));
                t && t->gameObject().activeInHierarchy())
                found.push_back(&t->gameObject());
            continue;
        }
        CollectNamed(*root, nameOrPath, found);
    }
    if (found.empty())
        Fail(command, "no scene object '" + nameOrPath + "' is shown");
    if (found.size() > 1) {
        std::vector<std::string> names;
        for (const auto* go : found)
            names.push_back(ScenePath(*go));
        Fail(command, "'" + nameOrPath + "' names " + std::to_string(found.size()) +
                          " objects: " + Listed(names));
    }
    sw::GameObject& go = *found.front();
    sw::Vector2 point;
    if (auto* rect = go.GetComponent<sw::RectTransform>()) {
        // Layout runs before the rectangle is read, so that it is not one left from before a
        // change.
        sw::UiSystem::Instance().Layout();
        point = Middle(rect->screenRect());
    } else {
        sw::Camera* camera = sw::Camera::main();
        if (!camera)
            Fail(command, "no camera shows the world");
        sw::Vector3 p = camera->WorldToScreenPoint(go.transform().position());
        // z is the depth in front of the camera; a point nearer than the near plane, or behind,
        // has no visible place on the screen.
        if (p.z < camera->nearClip())
            Fail(command, "'" + nameOrPath + "' is behind the camera");
        point = {p.x, p.y};
    }
    CheckOnScreen(command, point);
    return point;
}

nlohmann::json PointJson(sw::Vector2 point) {
    return {Tenths(point.x), Tenths(point.y)};
}

nlohmann::json WidgetPathAt(sw::Vector2 point) {
    // The UI system names the press target; finding that object in the catalog then gives the same
    // short path the widget list uses.
    sw::Component* hit = sw::UiSystem::Instance().WidgetAt(point);
    if (!hit)
        return nullptr;
    for (const auto& e : sw::CatalogWidgets())
        if (e.object == &hit->gameObject())
            return e.path;
    return ScenePath(hit->gameObject());  // a bare image that blocks the pointer
}

}  // namespace Mirvane::drive
