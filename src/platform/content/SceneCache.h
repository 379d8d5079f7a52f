// Built scenes and templates on disk, so that a start skips the parser: one file a source file,
// holding while it, every file its building read, the format and the types' fields are unchanged.
// Files name their sources below the content folder, so one cooked by the build serves wherever
// the game is installed. The cooked folder is only read, and looked in first; the cache folder is
// written anew whenever what it holds is anything else.
#pragma once

#include "platform/content/BuiltScene.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Engine;
class TypeRegistry;

class SceneCache {
public:
    static constexpr std::uint32_t formatVersion = 2;
    // Why a file was not used when its sources changed since it was written.
    static constexpr std::string_view outOfDate = "is out of date";

    // An empty folder keeps nothing on disk; an empty cooked folder has nothing cooked.
    SceneCache(std::string content, std::string directory, std::string cooked = {})
        : content(std::move(content)), directory(std::move(directory)), cooked(std::move(cooked)) {}
    // Whether there is anything on disk to read built content from.
    bool enabled() const { return !directory.empty() || !cooked.empty(); }
    // The game's own: below $XDG_CACHE_HOME, or ~/.cache; empty when neither is set.
    static std::string DefaultDirectory(std::string_view appId);
    // Where the built form of a source file is kept.
    std::string CacheFile(const std::string& source) const;
    // Where the build cooks the source file of that path below the content folder.
    static std::string CookedName(const std::string& relative);

    // The bytes found for the source, checked against it (safe on a worker thread), and what was
    // wrong with the files that were not used.
    struct Lookup {
        std::optional<std::string> bytes;
        bool cooked = false;
        std::string cookedFault;
        std::string cacheFault;
    };
    Lookup Find(const std::string& source, const TypeRegistry& types) const;
    // Builds the scene from bytes that Find returned, with the engine's types and resources;
    // false, with `why`, when they do not decode.
    bool Decode(std::string_view bytes, Engine& engine, BuiltScene& scene, std::string& why) const;
    // Writes the built form of the scene; a failure to write only costs the next start its time.
    void Keep(const std::string& source, const BuiltScene& scene, const TypeRegistry& types) const;

    // The bytes Keep writes, and the check Find makes of them, without the files. Nothing is
    // written of a scene with a component that cannot be made, or that read a file outside the
    // content folder.
    std::string Encode(const std::string& source, const BuiltScene& scene,
                       const TypeRegistry& types) const;
    std::optional<std::string> Check(std::string_view file, const std::string& source,
                                     const TypeRegistry& types, std::string& why) const;

private:
    // The content folder as the content names its files.
    std::string Root() const;
    // The file's path below the content folder, or empty when it is not below it.
    std::string Relative(const std::string& file) const;
    std::optional<std::string> FindIn(const std::string& file, const std::string& source,
                                      const TypeRegistry& types, std::string& why) const;

    std::string content;
    std::string directory;
    std::string cooked;
};

} // namespace platform
