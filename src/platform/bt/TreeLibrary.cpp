/*
 * Loads tree files by name and keeps the results in one map for the whole process. Load resolves
 * the name, looks in the map and otherwise reads the text and hands it to Parse, which reads the
 * XML and runs the builder. Sub-tree files are fetched on demand through a callback and kept for
 * that one Parse call, so being included does not enter a tree in the map.
 */
#include "platform/bt/TreeLibrary.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/bt/TreeBuilder.h"
#include "platform/bt/TreeXml.h"
#include "platform/framework/Resources.h"

namespace sw::bt {
namespace {

// By full path, so a test pointing the data folder elsewhere never sees another folder's tree.
std::map<std::string, std::shared_ptr<const TreeAsset>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const TreeAsset>, std::less<>> cache;
    return cache;
}

std::string FileOf(std::string_view name) {
    return "Trees/" + std::string(name) + ".xml";
}

// Sub-tree files read while one tree is built.
class SubTreeFiles {
public:
    const xml::Document* Get(std::string_view id, std::string& error) {
        std::string file = FileOf(id);
        // Handing out the same document again is needed for more than speed: the builder spots a
        // loop by comparing tree addresses. If two files including each other were read anew each
        // round, the loop would never be recognised.
        if (auto it = docs_.find(file); it != docs_.end())
            return it->second.get();
        if (!Resources::Exists(file)) {
            error = "no tree of that ID here and no " + file;
            return nullptr;
        }
        auto text = Resources::LoadText(file);
        if (!text) {
            error = file + " cannot be read";
            return nullptr;
        }
        auto doc = std::make_unique<xml::Document>();
        if (!xml::Read(*text, file, *doc, error))
            return nullptr;
        return docs_.emplace(file, std::move(doc)).first->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<xml::Document>, std::less<>> docs_;
};

}  // namespace

std::shared_ptr<const TreeAsset> TreeLibrary::Parse(std::string_view text, std::string_view file,
                                                    std::string& error) {
    xml::Document doc;
    if (!xml::Read(text, file, doc, error))
        return nullptr;
    // Declared outside the callback so that the documents it hands out stay alive until BuildAsset
    // returns.
    SubTreeFiles others;
    auto asset = std::make_shared<TreeAsset>();
    DocumentSource source = [&others](std::string_view id, std::string& why) {
        return others.Get(id, why);
    };
    if (!BuildAsset(doc, source, *asset, error))
        return nullptr;
    return asset;
}

std::shared_ptr<const TreeAsset> TreeLibrary::Load(std::string_view name) {
    std::string file = FileOf(name);
    auto full = Resources::Resolve(file);
    if (!full) {
        log::Error("behaviour tree name \"" + log::Shorten(name) +
                   "\" does not name a file in the data folder");
        return nullptr;
    }
    // A refused file is remembered as refused: every agent spawned with it would otherwise
    // read it again and log the same message.
    std::string key = full->string();
    if (auto it = Cache().find(key); it != Cache().end())
        return it->second;
    std::shared_ptr<const TreeAsset> asset;
    if (auto text = Resources::LoadText(file)) {  // logs the full path when missing
        std::string error;
        asset = Parse(*text, file, error);
        if (!asset)
            log::Error("behaviour tree refused: " + error);
    } else {
        log::Error("behaviour tree \"" + std::string(name) + "\" not found (" + file + ")");
    }
    // asset may be null here; that entry is what makes later calls return null without reading the
    // file.
    Cache().emplace(std::move(key), asset);
    return asset;
}

void TreeLibrary::Clear() {
    Cache().clear();
}

}  // namespace sw::bt
