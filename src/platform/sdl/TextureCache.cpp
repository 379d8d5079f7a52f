#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <vector>

namespace platform {

SDL_Texture* TextureCache::Find(const std::string& key) {
    auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    found->second.lastFrame = frame;
    return found->second.texture.get();
}

SDL_Texture* TextureCache::Add(const std::string& key, TexturePtr texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    Entry& entry = entries[key];
    held += static_cast<long long>(width) * height - entry.pixels;
    entry = {std::move(texture), static_cast<long long>(width) * height, frame};
    return entry.texture.get();
}

void TextureCache::EndFrame() {
    if (held > budget) {
        std::vector<std::unordered_map<std::string, Entry>::iterator> old;
        for (auto at = entries.begin(); at != entries.end(); ++at)
            if (at->second.lastFrame < frame) old.push_back(at);
        std::sort(old.begin(), old.end(),
                  [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
        for (auto at : old) {
            if (held <= budget) break;
            held -= at->second.pixels;
            entries.erase(at);
        }
    }
    ++frame;
}

} // namespace platform
