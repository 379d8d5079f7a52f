#include "platform/sdl/SdlRenderer.h"

#include "platform/Engine.h"
#include "platform/sdl/PictureRasteriser.h"
#include "platform/sdl/TriangleSplitter.h"
#include "platform/ui/Picture.h"

#include <SDL_image.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Textures kept past what a frame draws, in frames of output: room for a popup or the next
// screen.
constexpr long long framesKept = 1;
// How much larger or smaller than its raster a picture changing size may be drawn.
constexpr double scaledWithin = 1.25;

// White with a solid middle and a soft rim, for particles.
SurfacePtr SoftDot() {
    constexpr int size = 64;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size * 2 - 1;
            float dy = (y + 0.5f) / size * 2 - 1;
            float fade = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) / 0.4f, 0.0f, 1.0f);
            pixels[y * surface->pitch / 4 + x] =
                static_cast<Uint32>(std::lround(fade * 255)) << 24 | 0xffffff;
        }
    return surface;
}

} // namespace

SdlRenderer::SdlRenderer(RendererPtr renderer, SurfacePtr target, TextRasteriser::Fonts fonts)
    : target(std::move(target)), renderer(std::move(renderer)), text(std::move(fonts)), cache(0) {
    placeholder = Upload(PictureRasteriser::Placeholder(), SDL_ScaleModeNearest);
    dot = Upload(SoftDot(), SDL_ScaleModeLinear);
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(this->renderer.get(), &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, std::string& error) {
    RendererPtr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (renderer) {
        // GL drivers drawing in software allocate and free megabytes of scene data each frame:
        // kept in the heap they are not mapped and faulted in again frame after frame.
        mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
    } else {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(std::move(renderer));
}

int SdlRenderer::width() const {
    int w = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, nullptr);
    return w;
}

int SdlRenderer::height() const {
    int h = 0;
    SDL_GetRendererOutputSize(renderer.get(), nullptr, &h);
    return h;
}

bool SdlRenderer::accelerated() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

TexturePtr SdlRenderer::Upload(const SurfacePtr& surface, SDL_ScaleMode scaling) {
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), scaling);
    return texture;
}

void SdlRenderer::PrepareFrameTexture() {
    if (!SDL_RenderGetWindow(renderer.get())) return;
    int w = 0;
    int h = 0;
    if (frame) SDL_QueryTexture(frame.get(), nullptr, nullptr, &w, &h);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (!frame || w != width() || h != height()) {
        frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, width(), height()));
        kept = false;
    }
    SDL_SetRenderTarget(renderer.get(), frame.get());
}

void SdlRenderer::Draw(const DrawList& list) {
    SDL_Renderer* out = renderer.get();
    cache.SetBudget(framesKept * list.width * list.height);
    std::swap(shown, drawing);
    drawing.Clear();
    for (const DrawList::Call& call : list.calls) {
        // SDL takes an empty clip for none at all.
        if (call.clip.empty()) continue;
        // Plain colour goes untextured: SDL's software renderer drops a stretched one-pixel
        // texture from a rectangle it copies under a clip smaller than the rectangle.
        auto* picture = std::get_if<const Picture*>(&call.source);
        SDL_Texture* texture = picture && !*picture ? nullptr : TextureFor(call);
        if (texture || (picture && !*picture))
            drawing.Add(texture, call.clip,
                        std::span(list.vertices).subspan(call.firstVertex, call.vertexCount));
    }
    PixelRect whole{0, 0, width(), height()};
    PixelRect damage = FrameRuns::Damage(shown, drawing).Intersection(whole);
    // When most of a window's frame changes, drawing it straight into the window costs less
    // than drawing into the kept frame and copying that over. The kept frame is drawn again
    // once changes get small, or when the pixels are read.
    if (SDL_RenderGetWindow(out) &&
        2LL * damage.width * damage.height > 1LL * whole.width * whole.height) {
        SDL_SetRenderTarget(out, nullptr);
        Redraw(whole);
        kept = false;
    } else {
        PrepareFrameTexture();
        Redraw(kept ? damage : whole);
        // A surface or a target texture holds its pixels until they are drawn over.
        kept = target || frame;
        if (frame) {
            SDL_SetRenderTarget(out, nullptr);
            SDL_RenderSetClipRect(out, nullptr);
            SDL_RenderCopy(out, frame.get(), nullptr, nullptr);
        }
    }
    cache.EndFrame();
    std::erase_if(sizesAsked, [&](const auto& asked) { return asked.second < frames; });
    ++frames;
    SDL_RenderPresent(out);
}

void SdlRenderer::Redraw(const PixelRect& area) {
    if (area.empty()) return;
    SDL_Renderer* out = renderer.get();
    SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(out, &rect);
    SDL_SetRenderDrawBlendMode(out, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(out, 0, 0, 0, 255);
    SDL_RenderFillRect(out, &rect);
    // Untextured triangles blend by the draw mode.
    SDL_SetRenderDrawBlendMode(out, SDL_BLENDMODE_BLEND);
    for (const FrameRuns::Run& run : drawing.runs()) {
        PixelRect clip = run.clip.Intersection(area);
        if (clip.empty() || run.bounds.Intersection(area).empty()) continue;
        SDL_Rect sdlClip{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(out, &sdlClip);
        std::span<const SDL_Vertex> drawn = drawing.VerticesOf(run);
        int w = 0;
        int h = 0;
        if (run.texture) SDL_QueryTexture(run.texture, nullptr, nullptr, &w, &h);
        if (software && run.texture) {
            pieces.clear();
            TriangleSplitter::Split(drawn, w, h, pieces);
            drawn = pieces;
        }
        // Filtering a texture laid on the output texel for pixel only costs time.
        SDL_ScaleMode scaling = SDL_ScaleModeNearest;
        bool nearest = run.texture && SDL_GetTextureScaleMode(run.texture, &scaling) == 0 &&
                       scaling == SDL_ScaleModeLinear && FrameRuns::PixelForPixel(drawn, w, h);
        if (nearest) SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeNearest);
        SDL_RenderGeometry(out, run.texture, drawn.data(), static_cast<int>(drawn.size()), nullptr,
                           0);
        if (nearest) SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeLinear);
    }
}

SDL_Texture* SdlRenderer::TextureFor(const DrawList::Call& call) {
    if (auto* picture = std::get_if<const Picture*>(&call.source))
        return PictureTexture(**picture, call.rasterWidth, call.rasterHeight);
    if (auto* block = std::get_if<DrawList::TextBlock>(&call.source))
        return TextTexture(*block, call.rasterWidth, call.rasterHeight);
    return dot.get();
}

SDL_Texture* SdlRenderer::PictureTexture(const Picture& picture, int width, int height) {
    if (broken.contains(picture.file)) return placeholder.get();
    if (SDL_Texture* found = cache.Find(picture.file, width, height)) return found;
    // A picture whose size changes from frame to frame (a logo growing in) is drawn from a
    // raster close to its size, and rasterised at its size once that holds for two frames.
    auto [asked, first] = sizesAsked.try_emplace({picture.file, width, height}, frames);
    bool steady = !first && asked->second == frames - 1;
    asked->second = frames;
    if (!steady)
        if (SDL_Texture* similar = cache.FindClosest(picture.file, width, height, scaledWithin))
            return similar;
    std::string error;
    SurfacePtr pixels = PictureRasteriser::Rasterise(picture.file, width, height, error);
    TexturePtr texture = Upload(pixels, SDL_ScaleModeLinear);
    if (!texture) {
        broken.insert(picture.file);
        Log::Error("Cannot draw the picture " +
                   Engine::Current().content.DisplayName(picture.file) + ": " +
                   (error.empty() ? SDL_GetError() : error));
        return placeholder.get();
    }
    sizesAsked.erase(asked);
    return cache.Add(picture.file, width, height, std::move(texture));
}

SDL_Texture* SdlRenderer::TextTexture(const DrawList::TextBlock& block, int width, int height) {
    std::string name = std::to_string(static_cast<int>(block.font)) + "," +
                       std::to_string(block.pixelSize) + "," + std::to_string(block.outline) + "," +
                       std::to_string(static_cast<int>(block.alignment)) + "|" + block.text;
    if (SDL_Texture* found = cache.Find(name, width, height)) return found;
    TexturePtr texture = Upload(text.Rasterise(block, width, height), SDL_ScaleModeLinear);
    return texture ? cache.Add(name, width, height, std::move(texture)) : nullptr;
}

SurfacePtr SdlRenderer::ReadFrame(std::string& error) {
    return ReadPixels(SDL_PIXELFORMAT_ARGB8888, error);
}

SurfacePtr SdlRenderer::ReadPixels(Uint32 format, std::string& error) {
    // A window's shown frame is gone once presented: a frame drawn straight into it is drawn
    // again into the kept frame to be read.
    if (!kept && SDL_RenderGetWindow(renderer.get())) {
        PrepareFrameTexture();
        Redraw({0, 0, width(), height()});
        kept = frame != nullptr;
    }
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, format));
    if (frame) SDL_SetRenderTarget(renderer.get(), frame.get());
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    bool read = shot && SDL_RenderReadPixels(renderer.get(), nullptr, format, shot->pixels,
                                             shot->pitch) == 0;
    if (frame) SDL_SetRenderTarget(renderer.get(), nullptr);
    if (read) return shot;
    error = SDL_GetError();
    return nullptr;
}

bool SdlRenderer::SavePng(const std::string& file, std::string& error) {
    // In the byte order PNG keeps, so that the writer needs no copy of its own.
    SurfacePtr shot = ReadPixels(SDL_PIXELFORMAT_RGBA32, error);
    if (!shot) return false;
    if (IMG_SavePNG(shot.get(), file.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

} // namespace platform
