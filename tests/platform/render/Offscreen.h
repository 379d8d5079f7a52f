// A test engine drawing into a small offscreen frame, and frames compared with reference
// pictures in tests/platform/render/reference. Run with MOONBREW_UPDATE_REFERENCES=1 to
// write the references anew from the software renderer; look at them before committing.
#pragma once

#include "platform/headless/OffscreenRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class Offscreen {
public:
    explicit Offscreen(
        int width = 480, int height = 270,
        platform::TextRasteriser::Fonts fonts = platform::TextRasteriser::InstalledFonts()) {
        auto backend = platform::OffscreenRenderer::Create(width, height, error, std::move(fonts));
        if (!backend) ADD_FAILURE() << error;
        Attach(std::move(backend));
    }

    // Loads the scene, draws a frame and returns its pixels.
    platform::SurfacePtr Show(const std::string& name, const std::string& yaml) {
        engine.LoadScene(name, yaml);
        return Frame();
    }
    platform::SurfacePtr Frame() {
        engine.Step();
        std::string reason;
        platform::SurfacePtr pixels = renderer->ReadFrame(reason);
        if (!pixels) ADD_FAILURE() << reason;
        return pixels;
    }

    static Uint32 Pixel(const SDL_Surface& frame, int x, int y) {
        return static_cast<const Uint32*>(frame.pixels)[y * frame.pitch / 4 + x];
    }

    TestEngine engine;
    platform::SdlRenderer* renderer = nullptr;
    std::string error;

protected:
    Offscreen(std::nullptr_t) {}
    void Attach(std::unique_ptr<platform::SdlRenderer> backend) {
        renderer = backend.get();
        if (backend) engine->rendering().SetBackend(std::move(backend));
    }
};

// A hidden window of SDL's offscreen video driver: a window without a display.
class VideoWindow {
public:
    VideoWindow(int width, int height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    }
    ~VideoWindow() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
};

// Frames of an accelerated renderer in a window, where the machine has one; `renderer` is null
// with the reason otherwise. The engine, and with it the renderer, goes before the window.
class AcceleratedWindow : private VideoWindow, public Offscreen {
public:
    AcceleratedWindow(int width, int height) : VideoWindow(width, height), Offscreen(nullptr) {
#if defined(__SANITIZE_ADDRESS__)
        error = "the GL drivers that SDL loads leak, which the leak checker would report";
        return;
#endif
        if (!window) {
            error = SDL_GetError();
            return;
        }
        auto backend =
            platform::SdlRenderer::ForWindow(window, platform::RendererChoice::Gpu, error);
        if (backend && !backend->accelerated()) {
            error = "no accelerated renderer";
            return;
        }
        Attach(std::move(backend));
    }
};

// A window without a GPU: the compositor draws into a surface shown in the window.
class SoftwareWindow : public VideoWindow, public Offscreen {
public:
    SoftwareWindow(int width, int height) : VideoWindow(width, height), Offscreen(nullptr) {
        if (!window) {
            error = SDL_GetError();
            return;
        }
        platform::SurfacePtr target(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        Attach(std::make_unique<platform::SdlRenderer>(std::move(target), window));
    }
};

// Every channel of every pixel within the tolerance of the reference, but for the given share of
// pixels (edges that renderers sample differently).
inline void ExpectLooksLike(const SDL_Surface& frame, const std::string& name, int tolerance = 24,
                            double share = 0) {
    namespace fs = std::filesystem;
    fs::path reference = fs::path(MOONBREW_RENDER_REFERENCES) / (name + ".png");
    if (std::getenv("MOONBREW_UPDATE_REFERENCES")) {
        IMG_SavePNG(const_cast<SDL_Surface*>(&frame), reference.c_str());
        return;
    }
    platform::SurfacePtr loaded(IMG_Load(reference.c_str()));
    ASSERT_TRUE(loaded) << "no reference picture " << reference;
    platform::SurfacePtr expected(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(expected->w, frame.w);
    ASSERT_EQ(expected->h, frame.h);
    int different = 0;
    int worst = 0;
    for (int y = 0; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x) {
            Uint32 a = Offscreen::Pixel(frame, x, y);
            Uint32 b = Offscreen::Pixel(*expected, x, y);
            int off = 0;
            for (int shift = 0; shift < 32; shift += 8)
                off = std::max(off, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                             static_cast<int>((b >> shift) & 0xff)));
            worst = std::max(worst, off);
            different += off > tolerance;
        }
    if (different > share * frame.w * frame.h) {
        fs::path actual = fs::temp_directory_path() / ("moonbrew-" + name + ".png");
        // References in a folder of their own (screens/...) need it there too.
        fs::create_directories(actual.parent_path());
        IMG_SavePNG(const_cast<SDL_Surface*>(&frame), actual.c_str());
        ADD_FAILURE() << name << ": " << different << " pixels differ by up to " << worst
                      << " from the reference; this frame is in " << actual;
    }
}
