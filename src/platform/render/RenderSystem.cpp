/*
 * Turns the scene into one frame's draw list and hands it to the backend. A depth-first walk over
 * the objects carries the inherited layer and clip down by value, while triangles from every
 * object go into one shared vertex array. A call is opened, its triangles appended and then
 * closed, so each call owns one unbroken run of vertices and two calls must not be open at once.
 * When the walk is done, the calls are sorted by layer. The backend's size reaches the screen
 * separately, before a frame is built.
 */
#include "platform/render/RenderSystem.h"

#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/FillMesh.h"
#include "platform/render/Outline.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// What a subtree inherits while the scene is walked.
struct Context {
    int layer = 0;
    bool insideCanvas = false;
    // In output pixels; it only shrinks on the way down, so a nested viewport never shows more
    // than the one around it.
    PixelRect clip;
};

// Needs the list's height set beforehand, as the constructor reads it to turn the y axis over.
class Builder {
public:
    Builder(DrawList& list, const Engine& engine) : list(list), view(CameraView::Main(engine)) {
        // Two points give the whole mapping, a scale and an offset per axis. With a height of
        // 1080, origin (960, 540) and unit (1060, 640), the scale is (100, -100) and world (1, 2)
        // lands on pixel (1060, 340).
        Vec3 origin = view.WorldToScreen({0, 0, 0});
        Vec3 unit = view.WorldToScreen({1, 1, 0});
        // Screen points count up from the bottom, output pixels down from the top.
        worldToPixel = {unit.x - origin.x, origin.y - unit.y};
        pixelOrigin = {origin.x, static_cast<float>(list.height) - origin.y};
    }

    // Draws the object before its children, so children come out on top. The context is a copy:
    // what changes here reaches the descendants but not the siblings.
    void Visit(const GameObject& object, const Rect& parentRect, Context context) {
        if (!object.activeInHierarchy() || HiddenCanvas(object)) return;
        RectTransform* rect = object.rect();
        Rect own;
        if (rect) {
            if (Canvas* canvas = rect->live.canvas) {
                // A nested canvas keeps the outer layer unless it overrides sorting: order 9
                // inside order 5 still draws at 5.
                if (!context.insideCanvas || canvas->overrideSorting)
                    context.layer = canvas->sortingOrder;
                context.insideCanvas = true;
                own = RectLayout::LocalRect(object);
            } else {
                own = rect->LocalRect(parentRect);
            }
            // Comes before the clip is narrowed below, so a viewport's own graphic is not cut by
            // itself.
            if (context.insideCanvas) DrawGraphic(object, own, context);
        }
        size_t clippersBefore = clippers.size();
        for (auto& component : object.components()) {
            // The viewport may be a descendant, so it is only noted here and clips once the walk
            // reaches it. Without one, the scroll view's own object clips.
            if (auto* scroll = dynamic_cast<const ScrollRect*>(component.get());
                scroll && scroll->isActiveAndEnabled())
                clippers.push_back(scroll->viewport ? scroll->viewport.Get() : &object);
            if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get());
                particles && particles->isActiveAndEnabled())
                DrawParticles(*particles, context);
        }
        // Must follow the loop above, which may just have added this very object.
        if (std::find(clippers.begin(), clippers.end(), &object) != clippers.end())
            context.clip = context.clip.Intersection(PixelBounds(RectLayout::WorldRect(object)));
        for (size_t i = 0; i < object.children().size(); ++i)
            Visit(*object.children()[i], own, context);
        // Drops what this object's scroll views added, so the list holds only those of the objects
        // being walked through.
        clippers.resize(clippersBefore);
    }

private:
    // A canvas switched off hides all of its widgets.
    static bool HiddenCanvas(const GameObject& object) {
        for (auto& component : object.components())
            if (auto* canvas = dynamic_cast<const Canvas*>(component.get());
                canvas && !canvas->enabled())
                return true;
        return false;
    }

    Vec2 ToPixel(Vec3 world) const {
        return {pixelOrigin.x + world.x * worldToPixel.x, pixelOrigin.y + world.y * worldToPixel.y};
    }

    // The y axis turns over, so the world's minimum becomes the bottom edge and has to be sorted
    // again. Rounding edges instead of sizes lets neighbouring rectangles share an edge.
    PixelRect PixelBounds(const Rect& world) const {
        Vec2 a = ToPixel(world.min);
        Vec2 b = ToPixel(world.max);
        int left = static_cast<int>(std::round(std::min(a.x, b.x)));
        int top = static_cast<int>(std::round(std::min(a.y, b.y)));
        int right = static_cast<int>(std::round(std::max(a.x, b.x)));
        int bottom = static_cast<int>(std::round(std::max(a.y, b.y)));
        return {left, top, right - left, bottom - top};
    }

    Quad QuadOf(const GameObject& object, const Rect& box) const {
        Vec2 origin = ToPixel(object.TransformPoint(box.min));
        // The origin is the lower-left corner, so the up edge of an upright picture has a negative
        // y in pixels.
        Quad quad{origin, ToPixel(object.TransformPoint({box.max.x, box.min.y})) - origin,
                  ToPixel(object.TransformPoint({box.min.x, box.max.y})) - origin};
        // An upright picture on whole pixels is copied pixel for pixel: sharp, and far
        // quicker than resampling.
        if (std::abs(quad.across.y) < 1e-3f && std::abs(quad.up.x) < 1e-3f)
            quad = {{std::round(quad.origin.x), std::round(quad.origin.y)},
                    {std::round(quad.across.x), 0},
                    {0, std::round(quad.up.y)}};
        return quad;
    }

    // Tests the box around all four corners, since a turned or mirrored quad can have its extremes
    // at any of them. A turned quad may pass although only its surrounding box meets the clip.
    bool Visible(const Quad& quad, const PixelRect& clip) const {
        Vec2 min = quad.origin;
        Vec2 max = quad.origin;
        for (Vec2 corner : {quad.At({1, 0}), quad.At({0, 1}), quad.At({1, 1})}) {
            min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
            max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
        }
        return min.x < clip.x + clip.width && max.x > clip.x && min.y < clip.y + clip.height &&
               max.y > clip.y;
    }

    void DrawGraphic(const GameObject& object, const Rect& own, const Context& context) {
        Graphic* graphic = object.rect()->live.graphic;
        if (!graphic || graphic->color.a <= 0) return;
        if (auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(*image, own, context);
        if (auto* text = dynamic_cast<const Text*>(graphic)) DrawText(*text, own, context);
    }

    void DrawImage(const Image& image, Rect box, const Context& context) {
        // Without a picture an image is a plain rectangle of its colour (dimmers, panels).
        const Picture* picture = image.picture.Get();
        // Cover wins when both are set.
        if (picture && (image.preserveAspect || image.cover))
            box = Fitted(box, picture->size, image.gameObject()->rect()->pivot, image.cover);
        Quad quad = QuadOf(*image.gameObject(), box);
        if (!Drawable(quad, context.clip)) return;
        DrawList::Call call = Begin(picture, quad, *image.gameObject(), context);
        FillMesh::Append(quad, image.fillMethod, image.fillAmount(), image.color, list.vertices);
        Finish(call);
    }

    // The largest box of the picture's shape inside the rectangle, or the smallest around it,
    // the pivot where it was.
    static Rect Fitted(const Rect& box, Vec2 natural, Vec2 pivot, bool around) {
        if (natural.x <= 0 || natural.y <= 0 || box.width() <= 0 || box.height() <= 0) return box;
        // A 50x50 picture in a 200x100 box has scales 4 and 2: fitted it becomes 100x100, covering
        // 200x200. With a centred pivot the fitted one starts 50 further right, the covering one
        // 50 lower.
        Vec2 scales{box.width() / natural.x, box.height() / natural.y};
        float scale = around ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
        Vec2 size = natural * scale;
        Vec2 min = box.min + Scaled(box.size() - size, pivot);
        return {min, min + size};
    }

    void DrawText(const Text& text, const Rect& box, const Context& context) {
        // The height is divided by below, so an empty box has to leave here.
        if (text.text.empty() || box.height() <= 0) return;
        Quad quad = QuadOf(*text.gameObject(), box);
        if (!Drawable(quad, context.clip)) return;
        // A box 50 units high that spans 75 pixels gives 1.5, so font size 24 is laid out at 36
        // pixels.
        float pixelsPerUnit = quad.height() / box.height();
        auto pixels = [&](float units) {
            return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
        };
        DrawList::TextBlock block{text.text, text.font, pixels(static_cast<float>(text.fontSize)),
                                  0, text.alignment};
        // The ring's call goes first so that the letters cover it; both share a layer, and the
        // sort keeps their order.
        if (auto* outline = text.GetComponent<Outline>();
            outline && outline->isActiveAndEnabled() && outline->width > 0) {
            DrawList::TextBlock ring = block;
            ring.outline = pixels(outline->width);
            DrawList::Call call = Begin(std::move(ring), quad, *text.gameObject(), context);
            FillMesh::Append(quad, Image::FillMethod::Simple, 1, outline->color, list.vertices);
            Finish(call);
        }
        DrawList::Call call = Begin(std::move(block), quad, *text.gameObject(), context);
        FillMesh::Append(quad, Image::FillMethod::Simple, 1, text.color, list.vertices);
        Finish(call);
    }

    // All the particles of a system in one call, each its own colour.
    void DrawParticles(const ParticleSystem& system, const Context& context) {
        const auto& particles = system.particles();
        if (particles.empty()) return;
        float largest = 0;
        // The size is not known yet, so an empty quad stands in and the raster size is set after
        // the loop.
        DrawList::Call call = Begin(DrawList::Dot{}, {}, *system.gameObject(), context);
        for (const ParticleSystem::Particle& particle : particles) {
            Vec2 centre = ToPixel(particle.position);
            float across = particle.size * std::abs(worldToPixel.x);
            // The lower-left corner lies half a size left of and below the centre: centre (100,
            // 100) and size 10 start at (95, 105).
            Quad quad{centre + Vec2{-across, across} * 0.5f, {across, 0}, {0, -across}};
            if (particle.color.a <= 0 || !Visible(quad, context.clip)) continue;
            largest = std::max(largest, across);
            FillMesh::Append(quad, Image::FillMethod::Simple, 1, particle.color, list.vertices);
        }
        // All dots share one source, so it is rasterised for the largest one drawn.
        call.rasterWidth = call.rasterHeight = std::max(1, static_cast<int>(std::lround(largest)));
        Finish(call);
    }

    bool Drawable(const Quad& quad, const PixelRect& clip) const {
        // A side under half a pixel rounds to 0 and is skipped, which keeps the raster size at 1
        // or more.
        return std::lround(quad.width()) >= 1 && std::lround(quad.height()) >= 1 &&
               Visible(quad, clip);
    }

    DrawList::Call Begin(DrawList::Source source, const Quad& quad, const GameObject& object,
                         const Context& context) {
        DrawList::Call call;
        call.source = std::move(source);
        call.rasterWidth = static_cast<int>(std::lround(quad.width()));
        call.rasterHeight = static_cast<int>(std::lround(quad.height()));
        call.clip = context.clip;
        call.layer = context.layer;
        call.firstVertex = static_cast<int>(list.vertices.size());
        call.object = &object;
        return call;
    }

    // Drops a call without triangles, such as an image filled to 0 or a system with no particle in
    // view. The call is moved from, so callers must not use it afterwards.
    void Finish(DrawList::Call& call) {
        call.vertexCount = static_cast<int>(list.vertices.size()) - call.firstVertex;
        if (call.vertexCount > 0) list.calls.push_back(std::move(call));
    }

    DrawList& list;
    CameraView view;
    Vec2 worldToPixel;
    Vec2 pixelOrigin;
    // The viewports of the scroll views being walked through.
    std::vector<const GameObject*> clippers;
};

} // namespace

// Accepts null, which leaves Render with nothing to do. Layout is requested even if the size stays
// the same.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    output = std::move(backend);
    drawn = false;
    TakeOutputSize();
    engine.layout().Request();
}

void RenderSystem::TakeOutputSize() {
    Screen& screen = engine.screen();
    // Layout is requested only when the size differs, so calling this every frame costs little.
    if (output &&
        (output->width() != screen.pixelWidth() || output->height() != screen.pixelHeight())) {
        screen.Resize(output->width(), output->height());
        engine.layout().Request();
    }
}

void RenderSystem::Render() {
    if (!output) return;
    Build(list);
    output->Draw(list);
    drawn = true;
}

void RenderSystem::Build(DrawList& list) const {
    const Screen& screen = engine.screen();
    list.width = screen.pixelWidth();
    list.height = screen.pixelHeight();
    list.calls.clear();
    list.vertices.clear();
    Builder builder(list, engine);
    SceneManager& scenes = engine.scenes;
    // Survivors are walked second, so they cover the active scene's drawing on the same layer.
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.Survivors()})
        for (size_t i = 0; i < scene->roots().size(); ++i)
            builder.Visit(*scene->roots()[i], {}, {0, false, {0, 0, list.width, list.height}});
    // Has to be stable: within a layer the walk's order decides what lies on top. Only calls move;
    // the vertices stay put, as each call knows where its run starts.
    std::stable_sort(
        list.calls.begin(), list.calls.end(),
        [](const DrawList::Call& a, const DrawList::Call& b) { return a.layer < b.layer; });
}

} // namespace platform
