// One frame's drawing in output pixels (from the top-left corner): coloured, textured triangles
// in the order they are drawn, each run of them with its source and clip.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/PixelRect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Typeface.h"

#include <string>
#include <variant>
#include <vector>

namespace platform {

class GameObject;
class Picture;

class DrawList {
public:
    struct Vertex {
        Vec2 position;
        // 0..1 across the source, from its top-left corner.
        Vec2 uv;
        // Multiplies the source's colour and alpha.
        Color color;
    };
    // Text the backend lays out in a box of the call's raster size, in white so that the
    // call's colour tints it. An outline layer draws only the rings around the letters.
    struct TextBlock {
        std::string text;
        Typeface font = Typeface::Title;
        int pixelSize = 0;
        int outline = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
    };
    // Soft round dots: particles.
    struct Dot {};
    // A null picture is a plain rectangle of the call's colour.
    using Source = std::variant<const Picture*, TextBlock, Dot>;

    struct Call {
        Source source;
        // The size in pixels the source is rasterised at: the size it is drawn at.
        int rasterWidth = 0;
        int rasterHeight = 0;
        PixelRect clip;
        // The sorting order of the canvas layer it belongs to.
        int layer = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        // The object drawn, valid for the frame the list was made in.
        const GameObject* object = nullptr;
    };

    int width = 0;
    int height = 0;
    std::vector<Call> calls;
    std::vector<Vertex> vertices;
};

} // namespace platform
