/*
 * Collects a frame's triangles in one vertex array, divided into runs, and works out where two
 * collected frames differ. Add appends vertices and either lengthens the last run or begins
 * another; runs hold indices rather than pointers, so they stay good when the array grows. Damage
 * matches runs from both ends with Same and unites the bounds of those left in the middle.
 * PixelForPixel uses none of this state and judges only the triangles it is given.
 */
#include "platform/sdl/FrameRuns.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Needs at least one vertex; Add returns before this on an empty list.
PixelRect BoundsOf(std::span<const DrawList::Vertex> vertices) {
    float left = vertices[0].position.x;
    float top = vertices[0].position.y;
    float right = left;
    float bottom = top;
    for (const DrawList::Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        top = std::min(top, vertex.position.y);
        right = std::max(right, vertex.position.x);
        bottom = std::max(bottom, vertex.position.y);
    }
    // Rounded outwards, with the size taken from the rounded edges: 2.3 to 5.1 becomes x 2 and
    // width 4, which covers pixels 2 to 5.
    int x = static_cast<int>(std::floor(left));
    int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

} // namespace

void FrameRuns::Clear() {
    all.clear();
    vertices.clear();
}

void FrameRuns::Add(const Texture* texture, const PixelRect& clip,
                    std::span<const DrawList::Vertex> triangles) {
    if (triangles.empty()) return;
    size_t first = vertices.size();
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
    PixelRect bounds =
        BoundsOf(std::span(vertices).subspan(first, triangles.size())).Intersection(clip);
    // Only the last run may grow: joining an earlier one would change the drawing order, and its
    // vertices would no longer lie side by side.
    if (!all.empty() && all.back().texture == texture && all.back().clip == clip) {
        all.back().count += triangles.size();
        all.back().bounds = all.back().bounds.Union(bounds);
        return;
    }
    all.push_back({texture, clip, bounds, first, triangles.size()});
}

// The run must come from this object, since its indices mean nothing in another's array.
std::span<const DrawList::Vertex> FrameRuns::VerticesOf(const Run& run) const {
    return std::span(vertices).subspan(run.first, run.count);
}

// Textures are compared by address, not by their pixels. The counts are checked before the bytes,
// so the comparison stays inside both runs.
bool FrameRuns::Same(const FrameRuns& a, const Run& ra, const FrameRuns& b, const Run& rb) {
    // A vertex is floats without padding: equal bytes are equal vertices.
    return ra.texture == rb.texture && ra.clip == rb.clip && ra.count == rb.count &&
           std::memcmp(a.VerticesOf(ra).data(), b.VerticesOf(rb).data(),
                       ra.count * sizeof(DrawList::Vertex)) == 0;
}

PixelRect FrameRuns::Damage(const FrameRuns& before, const FrameRuns& now) {
    const std::vector<Run>& old = before.all;
    const std::vector<Run>& fresh = now.all;
    // Runs alike at both ends are drawn alike; whatever lies between may differ.
    size_t shared = std::min(old.size(), fresh.size());
    size_t front = 0;
    while (front < shared && Same(before, old[front], now, fresh[front]))
        ++front;
    // Stopping at `shared` keeps a run from being matched twice. Going from one run to two equal
    // ones gives front 1 and back 0, so the added run counts as damage.
    size_t back = 0;
    while (front + back < shared &&
           Same(before, old[old.size() - 1 - back], now, fresh[fresh.size() - 1 - back]))
        ++back;
    PixelRect damage;
    // The old bounds count as well, because pixels a run has left must be drawn again.
    for (size_t i = front; i + back < old.size(); ++i)
        damage = damage.Union(old[i].bounds);
    for (size_t i = front; i + back < fresh.size(); ++i)
        damage = damage.Union(fresh[i].bounds);
    return damage;
}

// Finds how far the texture moves for each pixel along x and y, triangle by triangle, and accepts
// only steps of one texel along a single axis.
bool FrameRuns::PixelForPixel(std::span<const SDL_Vertex> triangles, int textureWidth,
                              int textureHeight) {
    auto one = [](float value) { return std::abs(std::abs(value) - 1) < 1e-3f; };
    auto none = [](float value) { return std::abs(value) < 1e-3f; };
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const SDL_Vertex* corner = &triangles[i];
        float x1 = corner[1].position.x - corner[0].position.x;
        float y1 = corner[1].position.y - corner[0].position.y;
        float x2 = corner[2].position.x - corner[0].position.x;
        float y2 = corner[2].position.y - corner[0].position.y;
        float area = x1 * y2 - x2 * y1;
        // A triangle without area has no such steps, and the divisions below would be by zero.
        if (area == 0) return false;
        // Texels along x and along y of the output.
        float u1 = (corner[1].tex_coord.x - corner[0].tex_coord.x) * textureWidth;
        float v1 = (corner[1].tex_coord.y - corner[0].tex_coord.y) * textureHeight;
        float u2 = (corner[2].tex_coord.x - corner[0].tex_coord.x) * textureWidth;
        float v2 = (corner[2].tex_coord.y - corner[0].tex_coord.y) * textureHeight;
        // Solves ux * x1 + uy * y1 = u1 and ux * x2 + uy * y2 = u2, then the same for v. Corners
        // (0,0), (10,0), (0,10) with u at 0, 10 and 0 texels give ux = 100 / 100 = 1 and uy = 0.
        float ux = (u1 * y2 - u2 * y1) / area;
        float uy = (u2 * x1 - u1 * x2) / area;
        float vx = (v1 * y2 - v2 * y1) / area;
        float vy = (v2 * x1 - v1 * x2) / area;
        bool upright = one(ux) && none(uy) && none(vx) && one(vy);
        // After a quarter turn u follows y and v follows x. The sign is ignored in both cases,
        // which lets mirrored textures through.
        bool turned = none(ux) && one(uy) && one(vx) && none(vy);
        if (!upright && !turned) return false;
    }
    return !triangles.empty();
}

} // namespace platform
