// The screen in pixels, and the area of the reference 16:9 shape in its middle. The game fills
// the whole screen: the view grows past the reference shape along one axis ("expand").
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
    // The largest 16:9 area in the middle of the screen, in pixels from its bottom-left corner:
    // where the reference canvas and the reference view are.
    static Rect ReferenceArea();
    // The whole screen, in the same pixels.
    static Rect Area();
    // Screen pixels to a pixel of the 1920 x 1080 reference: distances that input measures in
    // pixels are reference pixels, so that a play meets the same frames at every screen size.
    static float ReferencePixel();

    int pixelWidth() const { return widthInPixels; }
    int pixelHeight() const { return heightInPixels; }
    void Resize(int width, int height);
    Rect area() const;
    Rect referenceArea() const;
    float referencePixel() const;

private:
    int widthInPixels = 1920;
    int heightInPixels = 1080;
};

} // namespace platform
