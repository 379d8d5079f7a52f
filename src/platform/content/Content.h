// Reads the content folder: scenes by name, templates and data assets by resource path.
#pragma once

#include "platform/content/Asset.h"
#include "platform/content/BuiltScene.h"
#include "platform/content/ContentNode.h"
#include "platform/content/SceneCache.h"
#include "platform/scenes/Scene.h"
#include "platform/services/Log.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

class ContentDocument;
class Engine;

class Content {
public:
    static constexpr int formatVersion = 1;

    // Scenes are built for the engine, with its types, resources and log. With a cache folder,
    // built scenes and templates are kept on disk too, for the next start; with a cooked folder,
    // what the build made of them is read first.
    explicit Content(Engine& engine, std::string directory, std::string cacheDirectory = {},
                     std::string cookedDirectory = {});
    // Forgets built scenes, and with them the assets they hold, so the next loads read them
    // again.
    void ForgetBuiltScenes() const;
    const std::string& Directory() const { return directory; }

    // Parses the scene file (safe on a worker thread); the builder makes the scene on the
    // main thread, or logs the fault and returns null.
    std::function<std::unique_ptr<Scene>()> PrepareScene(const std::string& name) const;
    // Loads a scene without logging: null and the error when it cannot.
    std::unique_ptr<Scene> LoadScene(const std::string& name, std::string& error) const;
    // A template or data asset from a YAML file below the resources folder.
    std::unique_ptr<Asset> LoadResourceFile(const std::string& file, std::string& error) const;
    // The built form of a scene or template file, built from its YAML whatever is kept of it;
    // empty for a data asset, or with the error when the file does not build.
    std::string Cook(const std::string& file, std::string& error) const;

    // The file of a resource path, or empty when the path would leave the resources folder.
    std::string ResourceFile(std::string_view path) const;
    std::string SceneFile(std::string_view name) const;
    // A relative path of plain names: no "..", no empty or "." parts, no backslashes.
    static bool IsSafePath(std::string_view path, std::string& error);
    // How messages name a file: below the content folder's own name.
    std::string DisplayName(const std::string& file) const;
    // Notes a file that the scene being built looked at, found or not.
    void NoteRead(const std::string& file) const;
    // True once for each resource path the scene being built asks for: only then are its files
    // looked up and noted.
    bool NoteResource(std::string_view path) const;
    const SceneCache& cache() const { return sceneCache; }

private:
    // Parses a file; on failure returns null and sets the error. Nothing parsed is kept: a built
    // scene, its file on disk and the loaded resources cover every later use.
    std::shared_ptr<const ContentDocument> Parse(const std::string& file, std::string& error) const;
    // What a scene's building starts from: its bytes on disk, or else its parsed document.
    struct Prepared {
        std::optional<SceneCache::Lookup> kept;
        std::shared_ptr<const ContentDocument> document;
        std::string error;
    };
    Prepared Prepare(const std::string& file) const;
    // The scene built from the file once and copied since; it is built from what was prepared,
    // or parsed now, when the file was not built yet or changed.
    std::unique_ptr<Scene> MakeScene(const std::string& name, const std::string& file,
                                     Prepared prepared, std::string& error) const;
    bool Build(const std::string& file, Prepared& prepared, BuiltScene& scene,
               std::string& error) const;
    bool IsBuilt(const std::string& file) const;
    // Decodes what was found kept of the file; the log says which was used and what was not.
    bool FromKept(const std::string& file, SceneCache::Lookup& kept, BuiltScene& built) const;
    // Builds from YAML, keeping what the building logged and every file it read.
    bool BuildRecorded(BuiltScene& built, const std::function<bool()>& build) const;
    bool BuildRoots(const std::string& file, const ContentNode& document,
                    std::vector<std::unique_ptr<GameObject>>& roots, std::string& error) const;
    bool BuildTemplate(const std::string& file, const ContentNode& document, BuiltScene& built,
                       std::string& error) const;
    std::string Within(const std::string& base, std::string_view relative) const;

    Engine& engine;
    std::string directory;
    SceneCache sceneCache;
    mutable std::vector<std::string>* reading = nullptr;
    mutable std::set<std::string, std::less<>> notedResources;
    // The files each template file's building read: a build that takes the template already
    // loaded read them too.
    mutable std::map<std::string, std::vector<std::string>, std::less<>> readBy;
    // A file as last seen: a cached form of it holds while these are unchanged.
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::string& file);
    struct Built {
        Stamp stamp;
        BuiltScene scene;
    };
    // Used on the main thread only; the lock guards the check from a background load.
    mutable std::mutex builtLock;
    mutable std::map<std::string, Built> built;
};

} // namespace platform
