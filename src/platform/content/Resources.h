// Assets by resource path below content/resources, cached so one path is one object.
#pragma once

#include "platform/content/Asset.h"
#include "platform/services/Log.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Content;
class TypeRegistry;

class Resources {
public:
    // Reads one file into an asset; sets the error and returns null when it cannot.
    using Loader =
        std::function<std::unique_ptr<Asset>(const std::string& file, std::string& error)>;

    template <class T>
    static T* Load(std::string_view path);
    // Every asset of the type below the folder, subfolders included, in name order.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder);
    // A run-time copy of a data asset, kept until it is no longer referenced.
    template <class T>
    static T* Copy(const T& original);
    // Frees, at the end of the frame, every asset no Ref points to; hold assets in Refs.
    static void UnloadUnusedAssets();

    // Reads through the content, copies with the types and says what a load logs in the log.
    Resources(const Content& content, const TypeRegistry& types, Log& log)
        : content(content), types(types), log(log) {}

    // Loaders by file extension, tried in the order they were added.
    void AddLoader(std::string extension, Loader loader);
    Asset* LoadAsset(std::string_view path, std::string* error = nullptr);
    std::vector<Asset*> LoadAllAssets(std::string_view folder);
    Asset* Keep(std::unique_ptr<Asset> copy);
    // Keeps a copy of the asset; null, having logged why, when its type cannot be copied.
    Asset* KeepCopy(const Asset& original);
    void Unload(Object* asset);
    void ReleaseUnused();
    void EndFrame();
    void Clear();
    size_t CachedCount() const { return cache.size() + copies.size(); }

private:
    // Tells the content which files the path is read from, so a built scene that asked for it
    // is built again when they change.
    void NoteFiles(std::string_view path) const;

    const Content& content;
    const TypeRegistry& types;
    Log& log;
    std::vector<std::pair<std::string, Loader>> loaders;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> cache;
    std::vector<std::unique_ptr<Asset>> copies;
    std::set<std::string, std::less<>> loading;
    bool releaseRequested = false;
};

// The running engine's resources.
Resources& CurrentResources();

template <class T>
T* Resources::Load(std::string_view path) {
    std::string error;
    Asset* asset = CurrentResources().LoadAsset(path, &error);
    if (!asset) {
        Log::Warning(error);
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(asset);
    if (!typed) Log::Warning("Resource '" + std::string(path) + "' is not of the type asked for");
    return typed;
}

template <class T>
std::vector<T*> Resources::LoadAll(std::string_view folder) {
    std::vector<T*> found;
    for (Asset* asset : CurrentResources().LoadAllAssets(folder))
        if (T* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
    return found;
}

template <class T>
T* Resources::Copy(const T& original) {
    return static_cast<T*>(CurrentResources().KeepCopy(original));
}

} // namespace platform
