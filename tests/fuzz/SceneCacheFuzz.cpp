// A scene cache file as a start reads it: any bytes must decode or be refused, never trusted.
#include "FuzzEngine.h"

#include "platform/content/SceneCache.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Engine& engine = FuzzEngine();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    const platform::SceneCache& cache = engine.content.cache();
    cache.Check(bytes, engine.content.SceneFile("Fuzz"), engine.types, why);
    // Past the check's hashes only by chance: the decoder gets the bytes as they are too.
    platform::BuiltScene scene;
    cache.Decode(bytes, engine, scene, why);
    return 0;
}
