// Places UI objects from their rectangles. Each object with a rectangle inside a parent's
// rectangle gets the local position of its pivot, so that position() is its world point; a
// root canvas is sized and scaled to cover the main camera's view; layout groups set their
// children's rectangles on the way down. An object whose parent has no rectangle keeps its
// transform: its rectangle only gives its size.
//
// Code may move a laid-out object by its transform (SetPosition, localPosition): the next pass
// takes the move into the anchored position instead of undoing it, except for children that a
// layout group places.
#pragma once

#include "platform/math/Rect.h"
#include "platform/objects/GameObject.h"

namespace platform {

class Canvas;
class Engine;

class RectLayout {
public:
    explicit RectLayout(Engine& engine) : engine(engine) {}

    // Lays out the object and everything below it now, e.g. after changing rectangles in code.
    static void Apply(GameObject& root);
    // Widgets came alive: their engine lays out before the next frame's input and first-frame
    // calls.
    static void RequestPass(Engine& engine);
    // Keeps an enabled widget in its object's rectangle for layout and hit testing; a widget
    // coming alive asks for a pass.
    template <class W>
    static void Link(W* RectTransform::Live::*slot, W& widget, bool enabled) {
        W*& linked = widget.gameObject()->AddRect().live.*slot;
        if (enabled) {
            linked = &widget;
            RequestPass(widget.engine());
        } else if (linked == &widget) {
            linked = nullptr;
        }
    }

    // The object's rectangle around its pivot in its own units; empty without a rectangle.
    static Rect LocalRect(const GameObject& object);
    // The object's rectangle in its parent's units.
    static Rect RectInParent(const GameObject& object);
    // The bounds of the object's rectangle in world space.
    static Rect WorldRect(const GameObject& object);
    // The bounds of a rectangle of one object's space in another's (in world space for null).
    static Rect BoundsIn(const GameObject& from, const Rect& local, const GameObject* space);

    struct CanvasPlacement {
        Vec2 size;
        float scale = 1;
        Vec3 position;
    };
    // Size in canvas units, world units per canvas unit, and the world point of its centre.
    static CanvasPlacement PlaceRootCanvas(const Canvas& canvas);

    // Lays out every loaded scene; only when a pass was asked for since the last one.
    void LayOutScenes();
    void LayOutIfRequested();
    void Request() { requested = true; }

private:
    static Rect ParentRect(const GameObject& object);
    // Returns the reach of the object and all below it, in its parent's units.
    static Rect Visit(GameObject& object, const Rect& parentRect, bool inParentRect,
                      bool insideCanvas, bool driven);

    Engine& engine;
    bool requested = true;
};

} // namespace platform
