// Draws frames with an SDL renderer: an accelerated one in a window where there is one, SDL's
// software renderer otherwise and offscreen. Pictures and texts are rasterised at the size
// they are drawn and kept as textures; a picture that cannot be drawn shows a magenta checker
// and is reported once, and text whose font is missing is left out. The output keeps the last
// frame, so only the area where a frame differs from it is drawn again.
#pragma once

#include "platform/render/RenderBackend.h"
#include "platform/sdl/FrameRuns.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextRasteriser.h"
#include "platform/sdl/TextureCache.h"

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
    // Takes over the renderer and, for a renderer drawing into a surface, that surface.
    explicit SdlRenderer(RendererPtr renderer, SurfacePtr target = nullptr,
                         TextRasteriser::Fonts fonts = TextRasteriser::InstalledFonts());
    // For a window: accelerated where possible, software otherwise; null with the reason.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, std::string& error);

    int width() const override;
    int height() const override;
    void Draw(const DrawList& list) override;
    bool SavePng(const std::string& file, std::string& error) override;

    // The pixels of the last drawn frame; null with the reason.
    SurfacePtr ReadFrame(std::string& error);
    bool accelerated() const;
    const TextureCache& textures() const { return cache; }

private:
    SDL_Texture* TextureFor(const DrawList::Call& call);
    SDL_Texture* PictureTexture(const Picture& picture, int width, int height);
    SDL_Texture* TextTexture(const DrawList::TextBlock& block, int width, int height);
    TexturePtr Upload(const SurfacePtr& surface, SDL_ScaleMode scaling);
    SurfacePtr ReadPixels(Uint32 format, std::string& error);
    // A window's frame is drawn into a texture first, so that it can be read after showing.
    void PrepareFrameTexture();
    // Draws the frame's runs over that area of the output, cleared first.
    void Redraw(const PixelRect& area);

    SurfacePtr target;
    RendererPtr renderer;
    TexturePtr frame;
    TextRasteriser text;
    TextureCache cache;
    TexturePtr placeholder;
    TexturePtr dot;
    std::set<std::string> broken;
    // Picture sizes drawn without a raster of their own, and the frame that asked.
    std::map<std::tuple<std::string, int, int>, long long> sizesAsked;
    long long frames = 0;
    // This frame's runs and the last frame's, which the output holds while `kept`.
    FrameRuns drawing;
    FrameRuns shown;
    bool kept = false;
    // SDL's software renderer gets large triangles in pieces it can fill.
    bool software = false;
    std::vector<SDL_Vertex> pieces;
};

} // namespace platform
