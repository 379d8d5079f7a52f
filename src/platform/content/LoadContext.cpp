/*
 * Separates building a file's objects from connecting them: loading code queues closures, and one
 * later run of them, in order, looks objects up by path in the finished tree. Each lookup goes one
 * name at a time through an index of children that is filled on first need. The roots must be
 * listed before that run, since paths with a leading slash start from them. A path that reaches
 * nothing throws with its line, while a name shared by siblings only gives a warning.
 */
#include "platform/content/LoadContext.h"

#include "platform/Engine.h"

namespace platform {

void LoadContext::ResolveDeferred() {
    // Resolving may not add more; a plain loop suffices.
    for (auto& resolve : deferred)
        resolve();
    // The index holds raw object pointers and views of names, so it must not outlive this run: a
    // later rename or removal would leave it wrong.
    deferred.clear();
    childNames.clear();
}

void LoadContext::CheckNotHolder(const ContentNode& value, const std::string& field,
                                 std::function<const GameObject*()> target) {
    // Copied now, because the holder moves on to other objects before the closure runs.
    GameObject* self = holder;
    int line = value.line();
    // Closures run in the order they were queued, so the field's own reference must be deferred
    // before this check for target() to see it.
    Defer([this, self, line, field, target] {
        if (self && target() == self)
            engine.log.Write(LogLevel::Error,
                             file + ":" + std::to_string(line) + ": " + field +
                                 " points at the object that holds it, where another is meant");
    });
}

// Walks down one name at a time and scans all children at each level, since only a second match
// proves a name shared. A name that no child has ends the walk with an empty result.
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

// The first question about a parent indexes all its children at once; later ones are plain
// lookups.
const LoadContext::Named* LoadContext::Child(const GameObject* parent,
                                             std::string_view name) const {
    // Not a structured binding: clang 14 lets no lambda capture one.
    auto [at, fresh] = childNames.try_emplace(parent);
    auto names = at;
    if (fresh) {
        // By name: clang 14 (the browser build's) captures no structured binding.
        auto& named = names->second;
        auto note = [&named](GameObject* child) {
            // An entry that exists is kept, so the first sibling in child order wins and later
            // ones only mark the name as shared.
            auto [entry, first] = named.try_emplace(child->name(), Named{child, false});
            if (!first) entry->second.shared = true;
        };
        if (parent)
            for (auto& child : parent->children())
                note(child.get());
        else
            for (GameObject* root : roots)
                note(root);
    }
    auto found = names->second.find(name);
    return found == names->second.end() ? nullptr : &found->second;
}

// Takes "/Root/Arm/Hand" apart as the root name "Root" and the rest "Arm/Hand", then steps down
// name by name. Without the slash the walk starts at the top of the holder's tree, so a relative
// path with no holder finds nothing and throws.
GameObject* LoadContext::ResolveObject(std::string_view path, GameObject* from, int line) const {
    GameObject* found = nullptr;
    std::string_view shared;
    auto step = [&](const GameObject* parent, std::string_view name) -> GameObject* {
        const Named* named = Child(parent, name);
        if (!named) return nullptr;
        // Keeps the first shared name on the way, the one nearest the top, for the warning.
        if (named->shared && shared.empty()) shared = name;
        return named->first;
    };
    std::string_view rest = path;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        std::string_view rootName = path.substr(0, path.find('/'));
        rest = rootName.size() < path.size() ? path.substr(rootName.size() + 1) : "";
        found = step(nullptr, rootName);
    } else if (from) {
        found = from->root();
        if (path == ".") rest = "";
    }
    while (found && !rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
        // Empty names are skipped, so "Arm//Hand" and "Arm/" reach the same objects as "Arm/Hand"
        // and "Arm".
        if (!name.empty()) found = step(found, name);
    }
    if (!found) throw ContentError(line, "no object at path '" + std::string(path) + "'");
    // Content may mean the first; more often a copy was renamed by mistake.
    if (!shared.empty())
        engine.log.Write(LogLevel::Warning,
                         file + ":" + std::to_string(line) + ": the path '" + std::string(path) +
                             "' passes '" + std::string(shared) +
                             "', a name that siblings share, and reaches only the first of them");
    return found;
}

// For callers that cannot go on without the asset: a failed load becomes an error at the given
// line.
Asset* LoadContext::LoadAsset(const std::string& path, int line) const {
    std::string error;
    Asset* asset = engine.resources.LoadAsset(path, &error);
    if (!asset) throw ContentError(line, error);
    return asset;
}

Asset* LoadContext::LoadReferenced(const std::string& path, int line) const {
    std::string error;
    // Checked ahead of the load because the two failures differ: a bad path throws, a failed load
    // is only logged.
    if (!Content::IsSafePath(path, error))
        throw ContentError(line, "bad resource path '" + path + "': " + error);
    Asset* asset = engine.resources.LoadAsset(path, &error);
    if (!asset) engine.log.Write(LogLevel::Error, file + ":" + std::to_string(line) + ": " + error);
    return asset;
}

} // namespace platform
