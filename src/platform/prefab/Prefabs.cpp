/*
 * Turns JSON nodes into object hierarchies. Build and Check each run a Builder, whose Node creates
 * an object, has Fill set its tag, layer, components and children, and calls itself for children
 * and included templates. The first problem ends the build: it is recorded once, null travels back
 * up, and the levels above destroy what they had made. Objects stay inactive until Activate, which
 * Build calls and Check does not. Component loaders and parsed templates are shared by all builds
 * through Loaders() and Cache().
 */
#include "platform/prefab/Prefabs.h"

#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

using json = nlohmann::json;

std::map<std::string, Prefabs::Loader, std::less<>>& Loaders() {
    // Created on first use, so a RegisterLoader call made while other files' statics are being
    // initialised finds a working map.
    static std::map<std::string, Prefabs::Loader, std::less<>> loaders;
    return loaders;
}

// Parsed templates by name; a failed parse is remembered as null so it is reported once.
std::map<std::string, std::shared_ptr<const json>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const json>, std::less<>> cache;
    return cache;
}

constexpr int kMaxNesting = 16;  // a template that includes itself would otherwise never end

// A bad value as the message shows it: short, so a huge value never floods the log.
std::string Excerpt(const json& value) {
    // By default dump throws on text that is not valid UTF-8; the replace handler puts a
    // substitute character there, so reporting a bad value cannot itself fail.
    return log::Shorten(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// A component loader never ends the build by throwing: a slip in one (a JSON value read as the
// wrong type) refuses that component like any bad value.
bool RunLoader(const Prefabs::Loader& loader, Component& component, const json& node,
               std::string& error) {
    try {
        return loader(component, node, error);
    } catch (const std::exception& e) {
        error = std::string("cannot read its members: ") + e.what();
        return false;
    }
}

std::shared_ptr<const json> LoadTemplate(std::string_view name) {
    if (auto it = Cache().find(name); it != Cache().end())
        return it->second;
    std::shared_ptr<const json> parsed;
    std::string path = "Prefabs/" + std::string(name) + ".json";
    if (auto text = Resources::LoadText(path)) {
        // With exceptions switched off, a syntax error comes back as a discarded value, which the
        // next test catches.
        json j = json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            log::Error("object template " + path + " is not a JSON object");
        else
            parsed = std::make_shared<const json>(std::move(j));
    }
    // A file that could not be loaded is stored as null too, so one added later is not seen until
    // ClearCache.
    Cache().emplace(std::string(name), parsed);
    return parsed;
}

// A missing key counts as success and leaves out as the caller filled it. A single number fills
// all three axes: 2 gives (2, 2, 2).
bool ReadVector(const json& node, const char* key, Vector3& out, std::string& error) {
    auto it = node.find(key);
    if (it == node.end())
        return true;
    if (it->is_number()) {
        float v = it->get<float>();
        out = {v, v, v};
        return true;
    }
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        error = std::string("\"") + key + "\" must be [x, y, z]";
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

class Builder {
public:
    // The outermost source stays in the list for the whole build, so Fail can rely on
    // sources_.back().
    explicit Builder(std::string_view source) { sources_.emplace_back(source); }

    GameObject* Node(const json& node, Transform* parent, int depth) {
        if (!node.is_object())
            return Fail("", "a node must be a JSON object");
        // Children and included templates both add one to depth, so levels 0 to 16 pass and level
        // 17 is refused.
        if (depth > kMaxNesting)
            return Fail("prefab", "templates nest too deeply (a template including itself?)");
        std::string name;
        if (auto n = node.find("name"); n != node.end()) {
            if (!n->is_string())
                return Fail("name", "must be text, not " + Excerpt(*n));
            name = n->get<std::string>();
        }
        auto p = node.find("prefab");
        // The label for messages falls back from the node's name to the included template's name,
        // then to a fixed word.
        std::string shown = !name.empty()                       ? name
                            : p != node.end() && p->is_string() ? p->get<std::string>()
                                                                : "GameObject";
        // A problem found above this line is reported under the parent's path; from here on the
        // node's own label is part of it.
        NodeScope scope(path_, log::Shorten(shown));
        // Tested before anything is created, because the flag is converted to bool further down
        // and that conversion throws for another type.
        if (auto a = node.find("active"); a != node.end() && !a->is_boolean())
            return Fail("active", "must be true or false, not " + Excerpt(*a));
        GameObject* object = nullptr;
        if (p != node.end()) {
            if (!p->is_string())
                return Fail("prefab", "must be a template name, not " + Excerpt(*p));
            std::string included = p->get<std::string>();
            auto tmpl = LoadTemplate(included);
            if (!tmpl)
                return Fail("prefab", "unknown template \"" + log::Shorten(included) + "\"");
            // While the template is being built its file is the one named in messages. The path
            // keeps growing: a fault in template Wheel included as WheelFL under Car shows as
            // Car/WheelFL/Wheel.
            sources_.push_back("Prefabs/" + included + ".json");
            // The template's root becomes this node's object. Fill is not called here, so a tag,
            // layer, components or children written beside "prefab" are not read.
            object = Node(*tmpl, parent, depth + 1);
            sources_.pop_back();
            if (!object)
                return nullptr;
            if (!name.empty())
                object->SetName(name);
        } else {
            object = World::Current().CreateGameObject(name.empty() ? "GameObject" : name, parent);
            object->SetActive(false);  // configured first, woken last
            if (!Fill(*object, node, depth))
                return Abandon(object);
        }
        std::string error;
        // Starting from the object's present placement lets a node override just what it gives:
        // with "position" alone, the included template's scale stays.
        Vector3 position = object->transform().localPosition();
        Vector3 euler{}, scale = object->transform().localScale();
        // Euler starts at zero rather than at the present rotation, so it may be applied only when
        // the node has the key; otherwise it would wipe the template's rotation.
        bool hasRotation = node.contains("rotation");
        for (auto [key, out] : {std::pair<const char*, Vector3*>{"position", &position},
                                {"rotation", &euler},
                                {"scale", &scale}})
            if (!ReadVector(node, key, *out, error))
                return Abandon(object, Fail(key, error));
        object->transform().SetLocalPosition(position);
        if (hasRotation)
            object->transform().SetLocalEulerAngles(euler);
        object->transform().SetLocalScale(scale);
        // For an included template this entry comes after the template's own entry for the same
        // object, so the including node has the last word. Without "active" here the template's
        // entry stands.
        if (auto a = node.find("active"); a != node.end())
            activeFlags_.push_back({object, *a});
        else if (!node.contains("prefab"))
            activeFlags_.push_back({object, true});
        return object;
    }

    // Switches every node to its declared active flag, children before parents, so the whole
    // subtree wakes at once when the root goes on.
    void Activate() {
        for (auto& [object, active] : activeFlags_)
            if (GameObject* g = object.Get())
                g->SetActive(active);
    }

    std::vector<TemplateProblem> TakeProblems() { return std::move(problems_); }

private:
    // The names from the root down to the node being built, for messages.
    class NodeScope {
    public:
        NodeScope(std::vector<std::string>& path, std::string name) : path_(path) {
            path_.push_back(std::move(name));
        }
        // Runs on every way out of Node, so path_ shrinks back to the parent's path even after a
        // failure.
        ~NodeScope() { path_.pop_back(); }
        NodeScope(const NodeScope&) = delete;
        NodeScope& operator=(const NodeScope&) = delete;

    private:
        std::vector<std::string>& path_;
    };

    bool Fill(GameObject& object, const json& node, int depth) {
        if (auto t = node.find("tag"); t != node.end()) {
            if (!t->is_string())
                return Refuse("tag", "must be text, not " + Excerpt(*t));
            object.SetTag(t->get<std::string>());
        }
        if (auto l = node.find("layer"); l != node.end()) {
            // The range is tested in 64 bits before the value is narrowed: 4294967296 is refused
            // instead of turning into layer 0.
            if (!l->is_number_integer() || l->get<int64_t>() < 0 ||
                l->get<int64_t>() > std::numeric_limits<int>::max())
                return Refuse("layer", "must be a whole number, not " + Excerpt(*l));
            object.SetLayer(l->get<int>());
        }
        if (auto cs = node.find("components"); cs != node.end()) {
            if (!cs->is_array())
                return Refuse("components", "must be a list");
            for (size_t i = 0; i < cs->size(); ++i)
                if (!Component(object, (*cs)[i], "components[" + std::to_string(i) + "]"))
                    return false;
        }
        if (auto ch = node.find("children"); ch != node.end()) {
            if (!ch->is_array())
                return Refuse("children", "must be a list");
            for (const auto& child : *ch)
                if (!Node(child, &object.transform(), depth + 1))
                    return false;
        }
        return true;
    }

    bool Component(GameObject& object, const json& c, const std::string& field) {
        auto t = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || t == c.end() || !t->is_string() || t->get<std::string>().empty())
            return Refuse(
                field + ".type",
                "a component needs a \"type\" naming it" +
                    (c.is_object() && t != c.end() ? ", not " + Excerpt(*t) : std::string()));
        std::string type = t->get<std::string>();
        // Inside Builder the plain name Component means this method, so the type needs its sw::
        // prefix.
        sw::Component* component = ComponentRegistry::Add(object, type);
        if (!component)
            return Refuse(field + ".type", "unknown component type \"" + log::Shorten(type) + "\"");
        // A type without a loader is accepted as it is, and its other members are not looked at.
        if (auto it = Loaders().find(type); it != Loaders().end()) {
            std::string error;
            if (!RunLoader(it->second, *component, c, error))
                return Refuse(field, type + ": " + error);
        }
        return true;
    }

    // Records the problem; the first one ends the build.
    GameObject* Fail(const std::string& field, const std::string& what) {
        std::string node;
        for (const std::string& name : path_)
            node += (node.empty() ? "" : "/") + name;
        // The file is the innermost source, so a fault inside an included template is blamed on
        // that template.
        problems_.push_back({sources_.back(), node, field, what});
        return nullptr;
    }

    bool Refuse(const std::string& field, const std::string& what) {
        Fail(field, what);
        return false;
    }

    GameObject* Abandon(GameObject* object, GameObject* result = nullptr) {
        World::Current().DestroyImmediate(object);
        return result;
    }

    std::vector<std::string> sources_;  // the file being read, innermost included last
    std::vector<std::string> path_;
    std::vector<TemplateProblem> problems_;
    std::vector<std::pair<Handle<GameObject>, bool>> activeFlags_;
};

}  // namespace

void Prefabs::RegisterLoader(std::string typeName, Loader loader) {
    // Registering a type name again replaces its earlier loader.
    Loaders()[std::move(typeName)] = std::move(loader);
}

std::string TemplateProblem::ToString() const {
    // Gives, for example: Prefabs/Car.json node Car/Wheels field components[2].type: unknown
    // component type "Wheel". Empty parts are left out together with their label.
    return file + (node.empty() ? "" : " node " + node) + (field.empty() ? "" : " field " + field) +
           ": " + message;
}

GameObject* Prefabs::Build(const json& node, Transform* parent, std::string_view source) {
    Builder builder(source);
    GameObject* root = builder.Node(node, parent, 0);
    if (root)
        builder.Activate();
    for (const TemplateProblem& p : builder.TakeProblems())
        log::Error(p.ToString());
    return root;
}

std::vector<TemplateProblem> Prefabs::Check(const json& node, std::string_view source) {
    Builder builder(source);
    GameObject* root = builder.Node(node, nullptr, 0);
    if (root)
        World::Current().DestroyImmediate(root);  // never woken: no component ran
    return builder.TakeProblems();
}

GameObject* Prefabs::Instantiate(std::string_view name, Transform* parent) {
    auto tmpl = LoadTemplate(name);
    if (!tmpl) {
        log::Error("object template \"" + std::string(name) + "\" could not be loaded");
        return nullptr;
    }
    GameObject* root = Build(*tmpl, parent, "Prefabs/" + std::string(name) + ".json");
    // The rename comes after Build has woken the hierarchy, so code run on waking still sees the
    // template's own name.
    if (root)
        root->SetName(std::string(name) + "(Clone)");
    return root;
}

bool Prefabs::Exists(std::string_view name) {
    return Resources::Exists("Prefabs/" + std::string(name) + ".json");
}

void Prefabs::ClearCache() {
    // A build holds its own shared_ptr to each template it is reading, so clearing the cache in
    // the middle of one leaves its JSON alive.
    Cache().clear();
}

}  // namespace sw
