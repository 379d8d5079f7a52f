// Rasterised pictures and texts by key, kept while they are drawn. Once the cache holds more
// pixels than its budget, the textures drawn longest ago go first; what the current frame
// draws always stays.
#pragma once

#include "platform/sdl/SdlHandles.h"

#include <string>
#include <unordered_map>

namespace platform {

class TextureCache {
public:
    explicit TextureCache(long long pixelBudget) : budget(pixelBudget) {}

    // The texture of that key, now marked as drawn this frame; null when there is none.
    SDL_Texture* Find(const std::string& key);
    SDL_Texture* Add(const std::string& key, TexturePtr texture);
    // Ends the frame: frees textures over the budget.
    void EndFrame();
    size_t size() const { return entries.size(); }
    long long pixels() const { return held; }

private:
    struct Entry {
        TexturePtr texture;
        long long pixels = 0;
        long long lastFrame = 0;
    };

    std::unordered_map<std::string, Entry> entries;
    long long budget;
    long long held = 0;
    long long frame = 0;
};

} // namespace platform
