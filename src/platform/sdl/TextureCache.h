// Rasterised pictures and texts by name and size, kept while they are drawn. Once the cache
// holds more pixels than its budget, the textures drawn longest ago go first; what the current
// frame draws always stays.
#pragma once

#include "platform/sdl/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace platform {

class TextureCache {
public:
    explicit TextureCache(long long pixelBudget) : budget(pixelBudget) {}

    // The texture of that name rasterised at that size, now marked as drawn this frame; null
    // when there is none.
    const Texture* Find(const std::string& name, int width, int height);
    // Of the textures of that name, the one whose size is closest to that one, marked as drawn;
    // null when none has both sides within that ratio of the size's.
    const Texture* FindClosest(const std::string& name, int width, int height, double within);
    const Texture* Add(const std::string& name, int width, int height,
                       std::unique_ptr<Texture> texture);
    void SetBudget(long long pixelBudget) { budget = pixelBudget; }
    // Ends the frame: frees textures over the budget.
    void EndFrame();
    size_t size() const { return entries.size(); }
    long long pixels() const { return held; }

private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        long long pixels = 0;
        long long lastFrame = 0;
    };
    using Key = std::tuple<std::string, int, int>;

    std::map<Key, Entry> entries;
    long long budget;
    long long held = 0;
    long long frame = 0;
};

} // namespace platform
