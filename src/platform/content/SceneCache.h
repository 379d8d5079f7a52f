// Built scenes on disk, so that a cold start skips the parser: one file a scene, holding while
// the scene file, every file its building read, the format and the types' fields are unchanged.
// A file that is anything else is ignored, with a log line, and written anew.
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
    static constexpr std::uint32_t formatVersion = 1;

    // An empty folder keeps nothing on disk.
    explicit SceneCache(std::string directory) : directory(std::move(directory)) {}
    bool enabled() const { return !directory.empty(); }
    // The game's own: below $XDG_CACHE_HOME, or ~/.cache; empty when neither is set.
    static std::string DefaultDirectory(std::string_view appId);
    // Where the built form of a source file is kept.
    std::string CacheFile(const std::string& source) const;

    // The bytes kept for the source, checked against it (safe on a worker thread); nothing when
    // there are none, and then `why` says what was wrong with the file there, if one was.
    std::optional<std::string> Find(const std::string& source, const TypeRegistry& types,
                                    std::string& why) const;
    // Builds the scene from bytes that Find returned, with the engine's types and resources;
    // false, with `why`, when they do not decode.
    static bool Decode(std::string_view bytes, Engine& engine, BuiltScene& scene, std::string& why);
    // Writes the built form of the scene; a failure to write only costs the next start its time.
    void Keep(const std::string& source, const BuiltScene& scene, const TypeRegistry& types) const;

    // The bytes Keep writes, and the check Find makes of them, without the files.
    static std::string Encode(const std::string& source, const BuiltScene& scene,
                              const TypeRegistry& types);
    static std::optional<std::string> Check(std::string_view file, const std::string& source,
                                            const TypeRegistry& types, std::string& why);

private:
    std::string directory;
};

} // namespace platform
