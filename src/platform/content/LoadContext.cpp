#include "platform/content/LoadContext.h"

#include "platform/Engine.h"

#include <yaml-cpp/yaml.h>

namespace platform {

int LoadContext::Line(const YAML::Node& node) {
    return node.Mark().line + 1;
}

void LoadContext::ResolveDeferred() {
    // Resolving may not add more; a plain loop suffices.
    for (auto& resolve : deferred)
        resolve();
    deferred.clear();
}

GameObject* LoadContext::ResolveObject(std::string_view path, GameObject* from, int line) const {
    GameObject* found = nullptr;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        std::string_view rootName = path.substr(0, path.find('/'));
        std::string_view rest =
            rootName.size() < path.size() ? path.substr(rootName.size() + 1) : std::string_view{};
        for (GameObject* root : roots)
            if (root->name() == rootName) {
                found = root->Find(rest);
                break;
            }
    } else if (from) {
        GameObject* top = from->root();
        found = path == "." ? top : top->Find(path);
    }
    if (!found) throw ContentError(line, "no object at path '" + std::string(path) + "'");
    return found;
}

Asset* LoadContext::LoadAsset(const std::string& path, int line) const {
    std::string error;
    Asset* asset = Engine::Current().resources.LoadAsset(path, &error);
    if (!asset) throw ContentError(line, error);
    return asset;
}

Asset* LoadContext::LoadReferenced(const std::string& path, int line) const {
    std::string error;
    if (!Content::IsSafePath(path, error))
        throw ContentError(line, "bad resource path '" + path + "': " + error);
    Asset* asset = Engine::Current().resources.LoadAsset(path, &error);
    if (!asset) Log::Error(file + ":" + std::to_string(line) + ": " + error);
    return asset;
}

} // namespace platform
