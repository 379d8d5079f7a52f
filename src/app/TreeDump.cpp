/*
 * Writes a scene as text, depth first, with a parent's line before those of its children. DumpTree
 * names the scene and hands its roots to DumpObject, which builds a line from the path, the
 * component types, the rectangle and the widget state, then calls itself for the children. Number
 * and Hex fix the form of values, so that tiny float differences seldom show.
 */
#include "app/TreeDump.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using platform::GameObject;

// Two decimals at most, without trailing zeros: 12.5 gives "12.5" and 3 gives "3".
std::string Number(float value) {
    char text[32];
    // Adding 0.0f turns a negative zero into a plain one: -0.001 rounds to -0 and would otherwise
    // print a minus sign.
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100 + 0.0f);
    std::string shown = text;
    // The decimal point stops the loop, so "100.00" becomes "100." and keeps the zeros of its
    // whole part.
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

// Clamping keeps a channel to two digits, so the text fits its 10 characters with the closing
// null. Red 1, green 0.5, blue 0, alpha 1 gives #FF8000FF, as 127.5 rounds up to 128.
std::string Hex(const platform::Color& color) {
    char text[10];
    auto channel = [](float c) {
        return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    };
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b), channel(color.a));
    return text;
}

// The outermost canvas the object draws in, if any.
const GameObject* RootCanvas(const GameObject& object) {
    // Starts at the object itself, so a root canvas is its own answer; nested or disabled canvases
    // are passed over.
    for (const GameObject* step = &object; step; step = step->parent())
        if (auto* canvas = step->GetComponent<platform::Canvas>();
            canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            return step;
    return nullptr;
}

// In canvas units from the canvas's lower-left corner, or in the parent's units outside
// canvases.
void DumpRect(const GameObject& object, std::ostream& out) {
    if (!object.rect()) return;
    platform::Rect shown = platform::RectLayout::RectInParent(object);
    if (const GameObject* canvas = RootCanvas(object)) {
        // Going through world space undoes the canvas's own scale and position. With a canvas
        // whose local corner is (-640, -360), a local point (-540, -260) is shown as (100, 100).
        platform::Rect world = platform::RectLayout::WorldRect(object);
        platform::Vec2 corner = platform::RectLayout::LocalRect(*canvas).min;
        shown = {canvas->InverseTransformPoint(world.min).xy() - corner,
                 canvas->InverseTransformPoint(world.max).xy() - corner};
    }
    out << " rect=(" << Number(shown.min.x) << "," << Number(shown.min.y) << " "
        << Number(shown.width()) << "x" << Number(shown.height()) << ")";
}

void DumpWidget(const platform::Component& component, std::ostream& out) {
    if (auto* image = dynamic_cast<const platform::Image*>(&component)) {
        out << " picture=" << (image->picture ? image->picture->resourcePath() : "none")
            << " color=" << Hex(image->color);
        // Left out for a full image, so its absence means 1.
        if (image->fillAmount() < 1) out << " fill=" << Number(image->fillAmount());
    } else if (auto* text = dynamic_cast<const platform::Text*>(&component)) {
        out << " text=\"" << text->text << "\" color=" << Hex(text->color);
    } else if (auto* button = dynamic_cast<const platform::Button*>(&component)) {
        out << " interactable=" << (button->interactable ? "true" : "false");
    }
}

void DumpObject(const GameObject& object, std::ostream& out) {
    out << object.path() << (object.activeSelf() ? "" : " (inactive)");
    // The first component opens the bracket and later ones get a comma, as in " [Image, Button]";
    // an object without components prints no brackets.
    const char* separator = " [";
    for (auto& component : object.components()) {
        out << separator << component->engine().types.NameOf(*component);
        separator = ", ";
    }
    out << (object.components().empty() ? "" : "]");
    DumpRect(object, out);
    // A second pass, so that widget state comes after the rectangle and not among the type names.
    for (auto& component : object.components())
        DumpWidget(*component, out);
    out << "\n";
    // Inactive children are printed too; the mark shows an object's own flag, not that of a
    // parent.
    for (auto& child : object.children())
        DumpObject(*child, out);
}

} // namespace

void DumpTree(const platform::Scene& scene, std::ostream& out) {
    out << "scene " << scene.name() << "\n";
    for (auto& root : scene.roots())
        DumpObject(*root, out);
}
