// Draws frames: with an accelerated SDL renderer in a window where there is one, with our own
// compositor into pixels in memory otherwise (offscreen, or shown in a window without a GPU).
// Pictures and texts are rasterised at the size they are drawn and kept as textures; a picture
// that cannot be drawn shows a magenta checker and is reported once, and text whose font is
// missing is left out. The output keeps the last frame, so only the area where a frame differs
// from it is drawn again.
#pragma once

#include "platform/render/RenderBackend.h"
#include "platform/sdl/FrameRuns.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextRasteriser.h"
#include "platform/sdl/TextureCache.h"

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

class Picture;

class SdlRenderer : public RenderBackend {
public:
    // Draws with that renderer.
    explicit SdlRenderer(RendererPtr renderer,
                         TextRasteriser::Fonts fonts = TextRasteriser::InstalledFonts());
    // Draws with the compositor into the surface (32-bit ARGB), shown in the window when there
    // is one, whose size it then follows.
    SdlRenderer(SurfacePtr target, SDL_Window* window,
                TextRasteriser::Fonts fonts = TextRasteriser::InstalledFonts());
    // For a window: the GPU through SDL's accelerated renderer, or the compositor where there is
    // none, where its GL driver draws in software too (unless the GPU is asked for), or where it
    // is asked for. Logs which and why; null with the reason when neither can draw there.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, RendererChoice choice,
                                                  std::string& error);
    ~SdlRenderer() override;

    int width() const override;
    int height() const override;
    void Draw(const DrawList& list) override;
    bool SavePng(const std::string& file, std::string& error) override;

    // The pixels of the last drawn frame; null with the reason.
    SurfacePtr ReadFrame(std::string& error);
    bool accelerated() const;
    const TextureCache& textures() const { return cache; }

private:
    const Texture* TextureFor(const DrawList::Call& call);
    const Texture* PictureTexture(const Picture& picture, int width, int height);
    const Texture* TextTexture(const DrawList::TextBlock& block, int width, int height);
    std::unique_ptr<Texture> Make(const SurfacePtr& surface, bool smooth);
    SurfacePtr ReadPixels(Uint32 format, std::string& error);
    // The output at the screen's size: a window's frame texture, or the compositor's surface.
    void PrepareOutput();
    // Draws the frame's runs over that area of the output, cleared first.
    void Redraw(const PixelRect& area);
    // Brings the output up to this frame, given the area that differs from the last.
    void DrawOutput(const PixelRect& whole, const PixelRect& damage);
    void Show();
    // Marks the shown frame as lost on any window event: uncovered, resized, restored.
    static int WatchWindows(void* renderer, SDL_Event* event);

    SurfacePtr target;
    SDL_Window* window = nullptr;
    RendererPtr renderer;
    // An accelerated window's frame is drawn into a texture first, so that it can be read after
    // showing.
    TexturePtr frame;
    TextRasteriser text;
    TextureCache cache;
    std::unique_ptr<Texture> placeholder;
    std::unique_ptr<Texture> dot;
    std::set<std::string> broken;
    // Picture sizes drawn without a raster of their own, and the frame that asked.
    std::map<std::tuple<std::string, int, int>, long long> sizesAsked;
    long long frames = 0;
    // This frame's runs and the last frame's, which the output holds while `kept`.
    FrameRuns drawing;
    FrameRuns shown;
    bool kept = false;
    // The window shows the last frame drawn, so a frame without changes need not be shown.
    std::atomic<bool> onScreen = false;
    std::vector<SDL_Vertex> geometry;
    std::vector<SDL_Vertex> trimmed;
};

} // namespace platform
