// The screen in pixels and the 16:9 area of it that shows the game, with bars around it.
#pragma once

#include "platform/math/Rect.h"

namespace platform {

class Screen {
public:
    static constexpr float aspect = 16.0f / 9.0f;

    // The running engine's screen. Headless runs keep the reference size; a window reports
    // its own.
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // The area the game is drawn in, in pixels from the bottom-left corner of the screen.
    static Rect Viewport();

    int pixelWidth() const { return widthInPixels; }
    int pixelHeight() const { return heightInPixels; }
    void Resize(int width, int height);
    Rect viewport() const;

private:
    int widthInPixels = 1920;
    int heightInPixels = 1080;
};

} // namespace platform
