/*
 * Finds assets by resource path, reads each through the first loader whose file exists and keeps
 * it in the cache, so later requests get the same object. LoadAllAssets lists a folder and sends
 * each path through LoadAsset, sharing that cache. Run-time copies are owned in a list of their
 * own. The pointers handed out do not own: they last until Unload, ReleaseUnused or Clear drops
 * the asset.
 */
#include "platform/content/Resources.h"

#include "platform/Engine.h"
#include "platform/content/ObjectCopier.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

Resources& CurrentResources() {
    return Engine::Current().resources;
}

// Only sets a flag. The freeing waits for EndFrame, so plain pointers fetched earlier in the frame
// are not cut off in the middle of it by this call.
void Resources::UnloadUnusedAssets() {
    CurrentResources().releaseRequested = true;
}

void Resources::AddLoader(std::string extension, Loader loader) {
    loaders.emplace_back(std::move(extension), std::move(loader));
}

Asset* Resources::LoadAsset(std::string_view path, std::string* error) {
    // Without its trailing slashes "ui/" shares the cache entry of "ui".
    while (path.ends_with('/'))
        path.remove_suffix(1);
    // Comes before the cache lookup, because a hit returns without looking at a file and the files
    // would go unnoted.
    if (content.NoteResource(path)) NoteFiles(path);
    if (auto cached = cache.find(path); cached != cache.end()) return cached->second.get();
    std::string problem;
    auto fail = [&](std::string message) -> Asset* {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (!Content::IsSafePath(path, problem))
        return fail("bad resource path '" + std::string(path) + "': " + problem);
    // The path is in this set while its loader runs. If a loads b and b loads a, the second
    // request for a arrives before a is cached and would otherwise recurse without end.
    if (loading.contains(path))
        return fail("resource '" + std::string(path) + "' refers to itself");
    // The path itself is safe, so a file that is not below the folder is reached by a link.
    bool leadsOut = false;
    // The first extension with a regular file decides. If its loader fails, the error is returned
    // and later extensions are not tried.
    for (auto& [extension, loader] : loaders) {
        std::string file = content.ResourceFile(std::string(path) + extension);
        leadsOut |= file.empty();
        if (file.empty() || !fs::is_regular_file(file)) continue;
        std::string key(path);
        loading.insert(key);
        // What a resource logs as it is read is said once, not again by each copy of a scene
        // that read it first.
        std::vector<Log::Line>* recording = log.Recording();
        // Recording is off only while the loader runs; the previous target is put back before the
        // result is looked at.
        log.Record(nullptr);
        std::unique_ptr<Asset> asset = loader(file, problem);
        log.Record(recording);
        loading.erase(key);
        if (!asset) return fail(problem);
        asset->SetResourcePath(key);
        // A name set by the loader wins; otherwise "ui/button" is named "button".
        if (asset->name().empty()) asset->SetName(fs::path(key).filename().string());
        Asset* raw = asset.get();
        cache[key] = std::move(asset);
        return raw;
    }
    if (leadsOut)
        return fail("resource '" + std::string(path) + "' leads out of the content folder");
    return fail("no resource '" + std::string(path) + "'");
}

void Resources::NoteFiles(std::string_view path) const {
    std::string problem;
    if (!Content::IsSafePath(path, problem)) return;
    // Notes every candidate up to and including the first that exists. With loaders .a and .b and
    // only x.b present, both are noted, since a new x.a would be loaded instead of x.b. If none
    // exists, all candidates inside the folder are noted.
    for (auto& [extension, loader] : loaders) {
        std::string file = content.ResourceFile(std::string(path) + extension);
        if (file.empty()) continue;
        content.NoteRead(file);
        if (fs::is_regular_file(file)) return;
    }
}

std::vector<Asset*> Resources::LoadAllAssets(std::string_view folder) {
    while (folder.ends_with('/'))
        folder.remove_suffix(1);
    std::string problem;
    std::vector<Asset*> found;
    if (!folder.empty() && !Content::IsSafePath(folder, problem)) {
        log.Write(LogLevel::Warning,
                  "Bad resource folder '" + std::string(folder) + "': " + problem);
        return found;
    }
    fs::path root = content.ResourceFile("");
    fs::path directory = folder.empty() ? root : fs::path(content.ResourceFile(folder));
    std::error_code failure;
    if (directory.empty() || !fs::is_directory(directory, failure)) return found;
    // A set, because two files that differ only in extension give one resource path. It also makes
    // the load order independent of the order in which the directory is listed.
    std::set<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(directory, failure);
         !failure && it != fs::recursive_directory_iterator(); it.increment(failure)) {
        if (!it->is_regular_file()) continue;
        std::string extension = it->path().extension().string();
        bool known = std::any_of(loaders.begin(), loaders.end(),
                                 [&](auto& loader) { return loader.first == extension; });
        if (!known) continue;
        // Taken from the resource root, not from the folder asked for, so "ui/button.png" below
        // the root becomes "ui/button", the key LoadAsset uses.
        fs::path relative = fs::relative(it->path(), root).replace_extension();
        paths.insert(relative.generic_string());
    }
    for (auto& path : paths) {
        std::string error;
        if (Asset* asset = LoadAsset(path, &error))
            found.push_back(asset);
        else
            log.Write(LogLevel::Error, error);
    }
    // Assets in different folders can share a name; the path then settles their order.
    std::stable_sort(found.begin(), found.end(), [](const Asset* a, const Asset* b) {
        return a->name() != b->name() ? a->name() < b->name()
                                      : a->resourcePath() < b->resourcePath();
    });
    return found;
}

Asset* Resources::Keep(std::unique_ptr<Asset> copy) {
    copies.push_back(std::move(copy));
    return copies.back().get();
}

Asset* Resources::KeepCopy(const Asset& original) {
    std::unique_ptr<Asset> copy = ObjectCopier::CopyAsset(types, original);
    if (!copy) {
        log.Write(LogLevel::Error,
                  "Cannot copy asset '" + original.name() + "': its type is not registered");
        return nullptr;
    }
    return Keep(std::move(copy));
}

// Drops the asset without asking whether it is still in use, unlike ReleaseUnused. A pointer found
// in neither container changes nothing.
void Resources::Unload(Object* asset) {
    std::erase_if(copies, [&](const auto& copy) { return copy.get() == asset; });
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->second.get() == asset) {
            cache.erase(it);
            return;
        }
}

void Resources::ReleaseUnused() {
    releaseRequested = false;
    // Built scenes hold what they refer to; they are made again when next visited.
    content.ForgetBuiltScenes();
    // An asset is unused when nothing but itself holds its handle; freeing one may free others.
    auto unused = [](const std::unique_ptr<Asset>& asset) {
        return asset->Handle().use_count() == 1;
    };
    // If one asset holds the last handle of another, the second becomes unused only once the first
    // is gone, so passes repeat until one frees nothing. Each further pass needs a smaller count,
    // so the loop ends.
    for (bool freed = true; freed;) {
        size_t before = CachedCount();
        std::erase_if(copies, unused);
        std::erase_if(cache, [&](const auto& entry) { return unused(entry.second); });
        freed = CachedCount() != before;
    }
}

void Resources::EndFrame() {
    if (releaseRequested) ReleaseUnused();
}

void Resources::Clear() {
    copies.clear();
    cache.clear();
}

} // namespace platform
