#include "platform/render/FillMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

struct Mesh {
    const Quad& quad;
    Color color;
    std::vector<DrawList::Vertex>& vertices;

    void Corner(Vec2 fraction) {
        // Pictures are stored from their top row down; fractions run up from the bottom.
        vertices.push_back({quad.At(fraction), {fraction.x, 1 - fraction.y}, color});
    }
};

// Two triangles meeting on the diagonal from the top-left corner: an upright one is drawn as a
// block (row by row) instead of two triangles, many times faster.
void Rectangle(Mesh mesh, Vec2 upTo) {
    Vec2 topLeft{0, upTo.y};
    Vec2 bottomRight{upTo.x, 0};
    for (Vec2 fraction : {topLeft, upTo, bottomRight, topLeft, bottomRight, Vec2{0, 0}})
        mesh.Corner(fraction);
}

// Where a ray from the centre at the angle (clockwise from the top) leaves the unit square.
Vec2 Edge(float angle) {
    Vec2 direction{std::sin(angle), std::cos(angle)};
    float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2{0.5f, 0.5f} + direction * reach;
}

void Sector(Mesh mesh, float amount) {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    float end = amount * turn;
    // The rim bends only at the corners, so the corners and the two ends are enough.
    std::vector<float> rim{0};
    for (float corner = turn / 8; corner < end; corner += turn / 4)
        rim.push_back(corner);
    rim.push_back(end);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        mesh.Corner({0.5f, 0.5f});
        mesh.Corner(Edge(rim[i]));
        mesh.Corner(Edge(rim[i + 1]));
    }
}

} // namespace

void FillMesh::Append(const Quad& quad, Image::FillMethod method, float amount, Color color,
                      std::vector<DrawList::Vertex>& vertices) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Mesh mesh{quad, color, vertices};
    switch (method) {
    case Image::FillMethod::Simple:
        Rectangle(mesh, {1, 1});
        break;
    case Image::FillMethod::Horizontal:
        Rectangle(mesh, {amount, 1});
        break;
    case Image::FillMethod::Vertical:
        Rectangle(mesh, {1, amount});
        break;
    case Image::FillMethod::Radial:
        Sector(mesh, amount);
        break;
    }
}

} // namespace platform
