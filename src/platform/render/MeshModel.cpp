/*
 * Turns a JSON description into a tree of game objects. SpawnModelFile parses the text and passes
 * it to SpawnModel, which creates the root and calls Build; Build sets the transform, layer, mesh
 * and components of one object, then calls itself for each child. The first problem stops the
 * work: Build returns false with a message, and SpawnModel logs it, destroys the root and answers
 * null.
 */
#include "platform/render/MeshModel.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

// A missing key counts as success and leaves out as it was, so the caller's default stands. A
// single number fills all three axes: 2 becomes (2, 2, 2).
bool ReadVector(const nlohmann::json& part, const char* key, Vector3& out, std::string& error) {
    auto it = part.find(key);
    if (it == part.end())
        return true;
    if (it->is_number()) {
        float v = it->get<float>();
        out = {v, v, v};
        return true;
    }
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        error = std::string(key) + " must be [x, y, z]";
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

bool Build(const nlohmann::json& part, GameObject& object, std::string& error) {
    if (!part.is_object()) {
        error = "a part must be a JSON object";
        return false;
    }
    Vector3 position, rotation, scale = Vector3::One();
    if (!ReadVector(part, "position", position, error) ||
        !ReadVector(part, "rotation", rotation, error) || !ReadVector(part, "scale", scale, error))
        return false;
    Transform& t = object.transform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(rotation);
    t.SetLocalScale(scale);
    if (auto it = part.find("layer"); it != part.end()) {
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 31) {
            error = "layer must be a whole number 0..31";
            return false;
        }
        object.SetLayer(it->get<int>());
    }
    if (auto it = part.find("mesh"); it != part.end()) {
        // The assignment inside the condition keeps the message for the caller; an empty one means
        // the mesh was read.
        if (error = object.AddComponent<MeshRenderer>()->ReadJson(*it); !error.empty())
            return false;
    }
    if (auto it = part.find("components"); it != part.end()) {
        if (!it->is_array()) {
            error = "components must be an array";
            return false;
        }
        for (const auto& c : *it) {
            auto type = c.is_object() ? c.value("type", std::string()) : std::string();
            Component* added = type.empty() ? nullptr : ComponentRegistry::Add(object, type);
            if (!added) {
                error = "cannot add component " + c.dump();
                return false;
            }
            // A mesh renderer listed as a component reads its fields from the same object that
            // holds "type". Other components are added with their defaults.
            if (auto* mesh = dynamic_cast<MeshRenderer*>(added)) {
                if (error = mesh->ReadJson(c); !error.empty())
                    return false;
            } else if (c.size() > 1) {
                // "type" itself counts as one field, so the warning needs at least one more.
                log::Warning("fields of " + type + " on " + object.name() +
                             " are not read by models");
            }
        }
    }
    if (auto it = part.find("children"); it != part.end()) {
        if (!it->is_array()) {
            error = "children must be an array";
            return false;
        }
        for (const auto& child : *it) {
            // The child exists before its JSON is checked; an entry that is not an object is named
            // "Part" here and then refused by Build.
            GameObject* c = object.world().CreateGameObject(
                child.is_object() ? child.value("name", "Part") : "Part", &t);
            if (!Build(child, *c, error)) {
                // Each level puts its child's name in front as the calls return, giving a path
                // such as "Body: Arm: layer must be a whole number 0..31".
                error = c->name() + ": " + error;
                return false;
            }
        }
    }
    // Comes last, so components and children are added before the object can be switched off.
    if (auto it = part.find("active"); it != part.end() && it->is_boolean())
        object.SetActive(it->get<bool>());
    return true;
}

}  // namespace

GameObject* SpawnModel(const nlohmann::json& model, Transform* parent) {
    World& world = World::Current();
    std::string name = model.is_object() ? model.value("name", "Model") : "Model";
    GameObject* root = world.CreateGameObject(name, parent);
    nlohmann::json asPart = model;
    // Lets the root go through Build like any other part by renaming "parts" to "children"; if
    // both are present, "parts" wins. The work is done on a copy because the caller's model is
    // const.
    if (asPart.is_object() && asPart.contains("parts"))
        asPart["children"] = asPart["parts"], asPart.erase("parts");
    std::string error;
    if (!Build(asPart, *root, error)) {
        log::Error("model " + name + ": " + error);
        world.DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

GameObject* SpawnModelFile(std::string_view path, Transform* parent) {
    auto text = Resources::LoadText(path);
    if (!text)
        return nullptr;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        log::Error(std::string(path) + " is not valid JSON");
        return nullptr;
    }
    return SpawnModel(j, parent);
}

}  // namespace sw
