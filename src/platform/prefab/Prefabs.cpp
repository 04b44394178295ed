#include "platform/prefab/Prefabs.h"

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
    static std::map<std::string, Prefabs::Loader, std::less<>> loaders;
    return loaders;
}

// Parsed templates by name; a failed parse is remembered as null so it is reported once.
std::map<std::string, std::shared_ptr<const json>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const json>, std::less<>> cache;
    return cache;
}

constexpr int kMaxNesting = 16;  // a template that includes itself would otherwise never end

std::shared_ptr<const json> LoadTemplate(std::string_view name) {
    if (auto it = Cache().find(name); it != Cache().end())
        return it->second;
    std::shared_ptr<const json> parsed;
    std::string path = "Prefabs/" + std::string(name) + ".json";
    if (auto text = Resources::LoadText(path)) {
        json j = json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            log::Error("object template " + path + " is not a JSON object");
        else
            parsed = std::make_shared<const json>(std::move(j));
    }
    Cache().emplace(std::string(name), parsed);
    return parsed;
}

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
    explicit Builder(std::string_view source) : source_(source) {}

    GameObject* Node(const json& node, Transform* parent, int depth) {
        if (!node.is_object())
            return Fail("a node must be a JSON object", "");
        if (depth > kMaxNesting)
            return Fail("templates nest too deeply (a template including itself?)", "");
        std::string name = node.value("name", std::string());
        GameObject* object = nullptr;
        if (auto p = node.find("prefab"); p != node.end()) {
            if (!p->is_string())
                return Fail("\"prefab\" must be a template name", name);
            auto tmpl = LoadTemplate(p->get<std::string>());
            if (!tmpl)
                return Fail("unknown template \"" + p->get<std::string>() + "\"", name);
            object = Node(*tmpl, parent, depth + 1);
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
        Vector3 position = object->transform().localPosition();
        Vector3 euler{}, scale = object->transform().localScale();
        bool hasRotation = node.contains("rotation");
        if (!ReadVector(node, "position", position, error) ||
            !ReadVector(node, "rotation", euler, error) || !ReadVector(node, "scale", scale, error))
            return Abandon(object, Fail(error, object->name()));
        object->transform().SetLocalPosition(position);
        if (hasRotation)
            object->transform().SetLocalEulerAngles(euler);
        object->transform().SetLocalScale(scale);
        if (auto a = node.find("active"); a != node.end() && a->is_boolean())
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

private:
    bool Fill(GameObject& object, const json& node, int depth) {
        if (auto t = node.find("tag"); t != node.end() && t->is_string())
            object.SetTag(t->get<std::string>());
        if (auto l = node.find("layer"); l != node.end() && l->is_number_integer())
            object.SetLayer(l->get<int>());
        if (auto cs = node.find("components"); cs != node.end()) {
            if (!cs->is_array())
                return Refuse("\"components\" must be a list", object.name());
            for (const auto& c : *cs) {
                std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
                if (type.empty())
                    return Refuse("a component needs a \"type\"", object.name());
                Component* component = ComponentRegistry::Add(object, type);
                if (!component)
                    return Refuse("unknown component type \"" + type + "\"", object.name());
                if (auto it = Loaders().find(type); it != Loaders().end()) {
                    std::string error;
                    if (!it->second(*component, c, error))
                        return Refuse(type + ": " + error, object.name());
                }
            }
        }
        if (auto ch = node.find("children"); ch != node.end()) {
            if (!ch->is_array())
                return Refuse("\"children\" must be a list", object.name());
            for (const auto& child : *ch)
                if (!Node(child, &object.transform(), depth + 1))
                    return false;
        }
        return true;
    }

    GameObject* Fail(const std::string& what, const std::string& where) {
        log::Error(std::string(source_) + (where.empty() ? "" : " (" + where + ")") + ": " + what);
        return nullptr;
    }

    bool Refuse(const std::string& what, const std::string& where) {
        Fail(what, where);
        return false;
    }

    GameObject* Abandon(GameObject* object, GameObject* result = nullptr) {
        World::Current().DestroyImmediate(object);
        return result;
    }

    std::string_view source_;
    std::vector<std::pair<Handle<GameObject>, bool>> activeFlags_;
};

}  // namespace

void Prefabs::RegisterLoader(std::string typeName, Loader loader) {
    Loaders()[std::move(typeName)] = std::move(loader);
}

GameObject* Prefabs::Build(const json& node, Transform* parent, std::string_view source) {
    Builder builder(source);
    GameObject* root = builder.Node(node, parent, 0);
    if (root)
        builder.Activate();
    return root;
}

GameObject* Prefabs::Instantiate(std::string_view name, Transform* parent) {
    auto tmpl = LoadTemplate(name);
    if (!tmpl) {
        log::Error("object template \"" + std::string(name) + "\" could not be loaded");
        return nullptr;
    }
    GameObject* root = Build(*tmpl, parent, "Prefabs/" + std::string(name) + ".json");
    if (root)
        root->SetName(std::string(name) + "(Clone)");
    return root;
}

bool Prefabs::Exists(std::string_view name) {
    return Resources::Exists("Prefabs/" + std::string(name) + ".json");
}

void Prefabs::ClearCache() {
    Cache().clear();
}

}  // namespace sw
