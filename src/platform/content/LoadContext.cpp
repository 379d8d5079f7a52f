#include "platform/content/LoadContext.h"

#include "platform/Engine.h"

namespace platform {

void LoadContext::ResolveDeferred() {
    // Resolving may not add more; a plain loop suffices.
    for (auto& resolve : deferred)
        resolve();
    deferred.clear();
}

void LoadContext::CheckNotHolder(const ContentNode& value, const std::string& field,
                                 std::function<const GameObject*()> target) {
    GameObject* self = holder;
    int line = value.line();
    Defer([this, self, line, field, target] {
        if (self && target() == self)
            engine.log.Write(LogLevel::Error,
                             file + ":" + std::to_string(line) + ": " + field +
                                 " points at the object that holds it, where another is meant");
    });
}

std::string LoadContext::SharedName(const GameObject& from, std::string_view path) {
    const GameObject* object = &from;
    while (object && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (auto& child : object->children())
            if (child->name() == name) {
                if (next) return std::string(name);
                next = child.get();
            }
        object = next;
    }
    return {};
}

GameObject* LoadContext::ResolveObject(std::string_view path, GameObject* from, int line) const {
    GameObject* found = nullptr;
    std::string shared;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        std::string_view rootName = path.substr(0, path.find('/'));
        std::string_view rest =
            rootName.size() < path.size() ? path.substr(rootName.size() + 1) : std::string_view{};
        bool matched = false;
        for (GameObject* root : roots)
            if (root->name() == rootName) {
                if (matched) {
                    shared = rootName;
                    break;
                }
                matched = true;
                found = root->Find(rest);
                shared = SharedName(*root, rest);
            }
    } else if (from) {
        GameObject* top = from->root();
        found = path == "." ? top : top->Find(path);
        if (path != ".") shared = SharedName(*top, path);
    }
    if (!found) throw ContentError(line, "no object at path '" + std::string(path) + "'");
    // Content may mean the first; more often a copy was renamed by mistake.
    if (!shared.empty())
        engine.log.Write(LogLevel::Warning,
                         file + ":" + std::to_string(line) + ": the path '" + std::string(path) +
                             "' passes '" + shared +
                             "', a name that siblings share, and reaches only the first of them");
    return found;
}

Asset* LoadContext::LoadAsset(const std::string& path, int line) const {
    std::string error;
    Asset* asset = engine.resources.LoadAsset(path, &error);
    if (!asset) throw ContentError(line, error);
    return asset;
}

Asset* LoadContext::LoadReferenced(const std::string& path, int line) const {
    std::string error;
    if (!Content::IsSafePath(path, error))
        throw ContentError(line, "bad resource path '" + path + "': " + error);
    Asset* asset = engine.resources.LoadAsset(path, &error);
    if (!asset) engine.log.Write(LogLevel::Error, file + ":" + std::to_string(line) + ": " + error);
    return asset;
}

} // namespace platform
