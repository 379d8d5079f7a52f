/*
 * Answers in pixels for the running engine's screen: the static functions forward to its Screen
 * object, which derives its areas and scale from the stored width and height on every call, so a
 * Resize shows at once.
 */
#include "platform/ui/Screen.h"

#include "platform/Engine.h"

#include <algorithm>

namespace platform {

int Screen::width() {
    return Engine::Current().screen().pixelWidth();
}

int Screen::height() {
    return Engine::Current().screen().pixelHeight();
}

void Screen::SetSize(int width, int height) {
    Engine::Current().screen().Resize(width, height);
}

Rect Screen::ReferenceArea() {
    return Engine::Current().screen().referenceArea();
}

Rect Screen::Area() {
    return Engine::Current().screen().area();
}

float Screen::ReferencePixel() {
    return Engine::Current().screen().referencePixel();
}

void Screen::Resize(int width, int height) {
    // At least one pixel each way, so that referenceArea never divides by a zero height.
    widthInPixels = std::max(width, 1);
    heightInPixels = std::max(height, 1);
}

Rect Screen::area() const {
    return {{0, 0}, {static_cast<float>(widthInPixels), static_cast<float>(heightInPixels)}};
}

float Screen::referencePixel() const {
    return referenceArea().height() / 1080.0f;
}

Rect Screen::referenceArea() const {
    auto w = static_cast<float>(widthInPixels);
    auto h = static_cast<float>(heightInPixels);
    // The longer side gives way: 2000 x 900 is wider than 16:9, so the area is 1600 x 900 with its
    // corner at (200, 0).
    Vec2 size = w / h > aspect ? Vec2{h * aspect, h} : Vec2{w, w / aspect};
    Vec2 corner = (Vec2{w, h} - size) * 0.5f;
    return {corner, corner + size};
}

} // namespace platform
