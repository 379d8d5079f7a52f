#include "platform/ui/Screen.h"

#include "platform/Engine.h"

#include <algorithm>

namespace platform {

Screen& Screen::Get() {
    return Engine::Current().System<Screen>();
}

int Screen::width() {
    return Get().pixelWidth;
}

int Screen::height() {
    return Get().pixelHeight;
}

void Screen::SetSize(int width, int height) {
    Screen& screen = Get();
    screen.pixelWidth = std::max(width, 1);
    screen.pixelHeight = std::max(height, 1);
}

Rect Screen::Viewport() {
    auto w = static_cast<float>(width());
    auto h = static_cast<float>(height());
    Vec2 size = w / h > aspect ? Vec2{h * aspect, h} : Vec2{w, w / aspect};
    Vec2 corner = (Vec2{w, h} - size) * 0.5f;
    return {corner, corner + size};
}

} // namespace platform
