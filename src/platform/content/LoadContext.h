// State of loading one content file: where references resolve and what is left to resolve.
#pragma once

#include "platform/content/ContentError.h"
#include "platform/content/ContentNode.h"
#include "platform/objects/GameObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Asset;
class Engine;

class LoadContext {
public:
    // Loads for the engine: its types, resources and content folder.
    LoadContext(Engine& engine, std::string file) : engine(engine), file(std::move(file)) {}

    // Object references resolve once the whole tree of the file is built.
    void Defer(std::function<void()> resolve) { deferred.push_back(std::move(resolve)); }
    void ResolveDeferred();

    // A path relative to the top object of the holder ("." for that object itself), or
    // from a root of the file when it starts with a slash.
    GameObject* ResolveObject(std::string_view path, GameObject* holder, int line) const;
    Asset* LoadAsset(const std::string& path, int line) const;
    // Once references resolve, logs an error at the value's line when the field's target is
    // the object being loaded.
    void CheckNotHolder(const ContentNode& value, const std::string& field,
                        std::function<const GameObject*()> target);
    // The first name on the path below the object that siblings share, where the path reaches
    // only the first of them; empty when there is none.
    static std::string SharedName(const GameObject& from, std::string_view path);
    // For a field: a resource that is missing or cannot be read is logged, with this file and
    // line, and gives null, so one damaged sound or clip does not take the whole file with it.
    // A path that is no plain path below the resources is this file's own fault and throws.
    Asset* LoadReferenced(const std::string& path, int line) const;

    Engine& engine;
    std::string file;
    GameObject* holder = nullptr;
    std::vector<GameObject*> roots;

private:
    struct Named {
        GameObject* first;
        bool shared;
    };
    // The child of `parent` (of a root of the file when null) that a name reaches.
    const Named* Child(const GameObject* parent, std::string_view name) const;

    std::vector<std::function<void()>> deferred;
    // Names of the children of each object a path has passed, so that resolving costs the same
    // however many siblings there are; kept only while references resolve, as the tree then
    // does not change.
    mutable std::unordered_map<const GameObject*, std::unordered_map<std::string_view, Named>>
        childNames;
};

} // namespace platform
