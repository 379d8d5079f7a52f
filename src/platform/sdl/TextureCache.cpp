/*
 * Keeps textures in a map ordered by name, width and height, each stamped with the frame that last
 * used it. Lookups and additions renew the stamp, and EndFrame evicts by it before moving to the
 * next frame. Returned pointers stay owned by the cache and last until the entry is replaced or
 * evicted.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <vector>

namespace platform {

const Texture* TextureCache::Find(const std::string& name, int width, int height) {
    auto found = entries.find({name, width, height});
    if (found == entries.end()) return nullptr;
    found->second.lastFrame = frame;
    return found->second.texture.get();
}

const Texture* TextureCache::FindClosest(const std::string& name, int width, int height,
                                         double within) {
    auto ratio = [](int a, int b) {
        // The same whichever side is larger: 100 against 80 and 80 against 100 both give 1.25. A
        // side of zero divides by one.
        return static_cast<double>(std::max(a, b)) / std::max(1, std::min(a, b));
    };
    Entry* closest = nullptr;
    double best = 0;
    // Names sort first in the key, so all sizes of one name lie side by side from here.
    for (auto at = entries.lower_bound({name, 0, 0});
         at != entries.end() && std::get<0>(at->first) == name; ++at) {
        // The worse of the two sides decides, so a texture with the right width but a poor height
        // does not pass.
        double off =
            std::max(ratio(std::get<1>(at->first), width), ratio(std::get<2>(at->first), height));
        if (off <= within && (!closest || off < best)) {
            closest = &at->second;
            best = off;
        }
    }
    if (!closest) return nullptr;
    closest->lastFrame = frame;
    return closest->texture.get();
}

const Texture* TextureCache::Add(const std::string& name, int width, int height,
                                 std::unique_ptr<Texture> texture) {
    long long pixels = texture->texels();
    Entry& entry = entries[{name, width, height}];
    // Adding under an existing key replaces the texture, so its old pixels are taken off the
    // total; a new entry starts with zero.
    held += pixels - entry.pixels;
    entry = {std::move(texture), pixels, frame};
    return entry.texture.get();
}

void TextureCache::EndFrame() {
    if (held > budget) {
        std::vector<std::map<Key, Entry>::iterator> old;
        for (auto at = entries.begin(); at != entries.end(); ++at)
            if (at->second.lastFrame < frame) old.push_back(at);
        // Oldest first. Erasing from a map leaves the iterators to its other entries valid, so the
        // list can be worked through.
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
