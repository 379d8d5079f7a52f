#include "platform/sdl/SdlRenderer.h"

#include "platform/Engine.h"
#include "platform/sdl/Compositor.h"
#include "platform/sdl/GlDevices.h"
#include "platform/sdl/MarginTrimmer.h"
#include "platform/sdl/PictureRasteriser.h"
#include "platform/sdl/PixelBlend.h"
#include "platform/ui/Picture.h"

#include <SDL_image.h>

#include <malloc.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// Textures kept past what a frame draws, in frames of output: room for a popup or the next
// screen.
constexpr long long framesKept = 1;
// How much larger or smaller than its raster a picture changing size may be drawn.
constexpr double scaledWithin = 1.25;
constexpr Uint32 black = 0xff000000;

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

// What the renderer's GL context says it is ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty for a
// renderer that is not GL.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        !std::string_view(info.name).starts_with("opengl") || !SDL_GL_GetCurrentContext())
        return {};
    constexpr unsigned glRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(glRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

#ifdef __EMSCRIPTEN__
// What draws the browser's WebGL, by its unmasked name (the plain one is "WebKit WebGL" for
// all), asked of a canvas of its own: a canvas keeps the first kind of drawing asked of it, and
// the game's may yet be drawn by the compositor.
EM_JS(char*, WebGlRendererName, (), {
    const gl = document.createElement("canvas").getContext("webgl");
    const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
    const name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : "";
    const losing = gl && gl.getExtension("WEBGL_lose_context");
    if (losing) losing.loseContext();
    return stringToNewUTF8(name || "");
});
#endif

Uint8 Channel(float value) {
    return static_cast<Uint8>(PixelBlend::Byte(value));
}

} // namespace

SdlRenderer::SdlRenderer(RendererPtr renderer, TextRasteriser::Fonts fonts)
    : renderer(std::move(renderer)), text(std::move(fonts)), cache(0) {
    placeholder = Make(PictureRasteriser::Placeholder(), false);
    dot = Make(SoftDot(), true);
    SDL_AddEventWatch(WatchWindows, this);
}

SdlRenderer::SdlRenderer(SurfacePtr target, SDL_Window* window, TextRasteriser::Fonts fonts)
    : target(std::move(target)), window(window), text(std::move(fonts)), cache(0) {
    placeholder = Make(PictureRasteriser::Placeholder(), false);
    dot = Make(SoftDot(), true);
    if (window) SDL_AddEventWatch(WatchWindows, this);
}

SdlRenderer::~SdlRenderer() {
    SDL_DelEventWatch(WatchWindows, this);
}

int SdlRenderer::WatchWindows(void* renderer, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) static_cast<SdlRenderer*>(renderer)->onScreen = false;
    return 0;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, RendererChoice choice,
                                                    std::string& error) {
    std::string why = "as asked";
#ifdef __EMSCRIPTEN__
    if (choice == RendererChoice::Automatic) {
        char* name = WebGlRendererName();
        std::string driver(name);
        free(name);
        if (IsSoftwareRasteriser(driver)) {
            choice = RendererChoice::Software;
            why = "since the browser's WebGL (" + driver + ") draws in software";
        }
    }
#endif
    if (choice != RendererChoice::Software) {
        // Without a GPU the renderer would only be built to learn that it draws in software.
        bool noGpu = choice == RendererChoice::Automatic && OnlySoftwareGlDevices();
        RendererPtr renderer(
            noGpu ? nullptr
                  : SDL_CreateRenderer(window, -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        std::string driver = renderer ? GlRendererName(renderer.get()) : std::string();
        if (renderer && (choice == RendererChoice::Gpu || !IsSoftwareRasteriser(driver))) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer.get(), &info);
            Log::Info(std::string("Drawing with the GPU (") + info.name +
                      (driver.empty() ? "" : ", " + driver) + ")" +
                      (choice == RendererChoice::Gpu ? ", as asked" : ""));
            // GL drivers drawing in software allocate and free megabytes of scene data each
            // frame: kept in the heap they are not mapped and faulted in again frame after frame.
            mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
            mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
            return std::make_unique<SdlRenderer>(std::move(renderer));
        }
        why = noGpu ? std::string("since GL has no device but Mesa's software rasteriser")
              : renderer
                  ? "since the GL driver " + driver + " draws in software"
                  : std::string("since there is no accelerated renderer (") + SDL_GetError() + ")";
    }
    // Else SDL shows the window's surface through a GL renderer of its own: where GL draws in
    // software that costs as much again as drawing the frame, and all of the driver's memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = 0;
    int h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target || !SDL_GetWindowSurface(window)) {
        error = SDL_GetError();
        return nullptr;
    }
    Log::Info("Drawing with our own compositor, " + why);
    return std::make_unique<SdlRenderer>(std::move(target), window);
}

int SdlRenderer::width() const {
    int w = 0;
    if (renderer)
        SDL_GetRendererOutputSize(renderer.get(), &w, nullptr);
    else if (window)
        SDL_GetWindowSizeInPixels(window, &w, nullptr);
    else
        w = target->w;
    return w;
}

int SdlRenderer::height() const {
    int h = 0;
    if (renderer)
        SDL_GetRendererOutputSize(renderer.get(), nullptr, &h);
    else if (window)
        SDL_GetWindowSizeInPixels(window, nullptr, &h);
    else
        h = target->h;
    return h;
}

bool SdlRenderer::accelerated() const {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

std::unique_ptr<Texture> SdlRenderer::Make(const SurfacePtr& surface, bool smooth) {
    return renderer ? Texture::Uploaded(renderer.get(), surface.get(), smooth)
                    : Texture::Premultiplied(surface.get(), smooth);
}

void SdlRenderer::PrepareOutput() {
    int w = width();
    int h = height();
    if (!renderer) {
        if (target && target->w == w && target->h == h) return;
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        kept = false;
        return;
    }
    if (!SDL_RenderGetWindow(renderer.get())) return;
    int frameWidth = 0;
    int frameHeight = 0;
    if (frame) SDL_QueryTexture(frame.get(), nullptr, nullptr, &frameWidth, &frameHeight);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (!frame || frameWidth != w || frameHeight != h) {
        frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, w, h));
        kept = false;
    }
    SDL_SetRenderTarget(renderer.get(), frame.get());
}

void SdlRenderer::Draw(const DrawList& list) {
    cache.SetBudget(framesKept * list.width * list.height);
    std::swap(shown, drawing);
    drawing.Clear();
    for (const DrawList::Call& call : list.calls) {
        if (call.clip.empty()) continue;
        auto* picture = std::get_if<const Picture*>(&call.source);
        const Texture* texture = picture && !*picture ? nullptr : TextureFor(call);
        if (texture || (picture && !*picture))
            drawing.Add(texture, call.clip,
                        std::span(list.vertices).subspan(call.firstVertex, call.vertexCount));
    }
    PixelRect whole{0, 0, width(), height()};
    PixelRect damage = FrameRuns::Damage(shown, drawing).Intersection(whole);
    // Nothing changed and the window still shows the last frame: nothing to draw or show.
    if (!(kept && onScreen && damage.empty())) {
        DrawOutput(whole, damage);
        onScreen = true;
        Show();
    }
    cache.EndFrame();
    std::erase_if(sizesAsked, [&](const auto& asked) { return asked.second < frames; });
    ++frames;
}

void SdlRenderer::DrawOutput(const PixelRect& whole, const PixelRect& damage) {
    // When most of an accelerated window's frame changes, drawing it straight into the window
    // costs less than drawing into the kept frame and copying that over. The kept frame is
    // drawn again once changes get small, or when the pixels are read.
    if (renderer && SDL_RenderGetWindow(renderer.get()) &&
        2LL * damage.width * damage.height > 1LL * whole.width * whole.height) {
        SDL_SetRenderTarget(renderer.get(), nullptr);
        Redraw(whole);
        kept = false;
        return;
    }
    PrepareOutput();
    Redraw(kept ? damage : whole);
    // A surface or a target texture holds its pixels until they are drawn over.
    kept = target || frame;
    if (frame) {
        SDL_SetRenderTarget(renderer.get(), nullptr);
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_RenderCopy(renderer.get(), frame.get(), nullptr, nullptr);
    }
}

void SdlRenderer::Show() {
    if (!renderer) {
        SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
        if (!screen) return;
        SDL_SetSurfaceBlendMode(target.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(target.get(), nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window);
        return;
    }
    SDL_RenderPresent(renderer.get());
}

void SdlRenderer::Redraw(const PixelRect& area) {
    if (area.empty()) return;
    SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (!renderer) {
        SDL_FillRect(target.get(), &rect, black);
        for (const FrameRuns::Run& run : drawing.runs())
            if (!run.bounds.Intersection(area).empty())
                Compositor::Draw(*target, run.texture, drawing.VerticesOf(run),
                                 run.clip.Intersection(area));
        return;
    }
    SDL_Renderer* out = renderer.get();
    SDL_RenderSetClipRect(out, &rect);
    SDL_SetRenderDrawBlendMode(out, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(out, 0, 0, 0, 255);
    // Clearing a whole target is a driver's fast path; filling it is a full-screen draw.
    if (area == PixelRect{0, 0, width(), height()})
        SDL_RenderClear(out);
    else
        SDL_RenderFillRect(out, &rect);
    // Untextured triangles blend by the draw mode.
    SDL_SetRenderDrawBlendMode(out, SDL_BLENDMODE_BLEND);
    for (const FrameRuns::Run& run : drawing.runs()) {
        PixelRect clip = run.clip.Intersection(area);
        if (clip.empty() || run.bounds.Intersection(area).empty()) continue;
        SDL_Rect sdlClip{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(out, &sdlClip);
        geometry.clear();
        for (const DrawList::Vertex& vertex : drawing.VerticesOf(run))
            geometry.push_back({{vertex.position.x, vertex.position.y},
                                {Channel(vertex.color.r), Channel(vertex.color.g),
                                 Channel(vertex.color.b), Channel(vertex.color.a)},
                                {vertex.uv.x, vertex.uv.y}});
        SDL_Texture* texture = run.texture ? run.texture->gpu.get() : nullptr;
        // Filtering a texture laid on the output texel for pixel only costs time.
        bool nearest = texture && run.texture->smooth &&
                       FrameRuns::PixelForPixel(geometry, run.texture->width, run.texture->height);
        if (nearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        if (texture &&
            run.texture->content != PixelRect{0, 0, run.texture->width, run.texture->height}) {
            trimmed.clear();
            MarginTrimmer::Trim(geometry, run.texture->content, run.texture->width,
                                run.texture->height, trimmed);
            std::swap(geometry, trimmed);
        }
        SDL_RenderGeometry(out, texture, geometry.data(), static_cast<int>(geometry.size()),
                           nullptr, 0);
        if (nearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
}

const Texture* SdlRenderer::TextureFor(const DrawList::Call& call) {
    if (auto* picture = std::get_if<const Picture*>(&call.source))
        return PictureTexture(**picture, call.rasterWidth, call.rasterHeight);
    if (auto* block = std::get_if<DrawList::TextBlock>(&call.source))
        return TextTexture(*block, call.rasterWidth, call.rasterHeight);
    return dot.get();
}

const Texture* SdlRenderer::PictureTexture(const Picture& picture, int width, int height) {
    if (broken.contains(picture.file)) return placeholder.get();
    if (const Texture* found = cache.Find(picture.file, width, height)) return found;
    // A picture whose size changes from frame to frame (a logo growing in) is drawn from a
    // raster close to its size, and rasterised at its size once that holds for two frames.
    auto [asked, first] = sizesAsked.try_emplace({picture.file, width, height}, frames);
    bool steady = !first && asked->second == frames - 1;
    asked->second = frames;
    if (!steady)
        if (const Texture* similar = cache.FindClosest(picture.file, width, height, scaledWithin))
            return similar;
    std::string error;
    std::unique_ptr<Texture> texture =
        Make(PictureRasteriser::Rasterise(picture.file, width, height, error), true);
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

const Texture* SdlRenderer::TextTexture(const DrawList::TextBlock& block, int width, int height) {
    std::string name = std::to_string(static_cast<int>(block.font)) + "," +
                       std::to_string(block.pixelSize) + "," + std::to_string(block.outline) + "," +
                       std::to_string(static_cast<int>(block.alignment)) + "|" + block.text;
    if (const Texture* found = cache.Find(name, width, height)) return found;
    std::unique_ptr<Texture> texture = Make(text.Rasterise(block, width, height), true);
    return texture ? cache.Add(name, width, height, std::move(texture)) : nullptr;
}

SurfacePtr SdlRenderer::ReadFrame(std::string& error) {
    return ReadPixels(SDL_PIXELFORMAT_ARGB8888, error);
}

SurfacePtr SdlRenderer::ReadPixels(Uint32 format, std::string& error) {
    if (!renderer) {
        SurfacePtr shot(target ? SDL_ConvertSurfaceFormat(target.get(), format, 0) : nullptr);
        if (!shot) error = SDL_GetError();
        return shot;
    }
    // A window's shown frame is gone once presented: a frame drawn straight into it is drawn
    // again into the kept frame to be read.
    if (!kept && SDL_RenderGetWindow(renderer.get())) {
        PrepareOutput();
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
    // Close-on-exec, as every file the game opens.
    std::FILE* out = std::fopen(file.c_str(), "wbe");
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    if (IMG_SavePNG_RW(shot.get(), SDL_RWFromFP(out, SDL_TRUE), 1) == 0) return true;
    error = IMG_GetError();
    return false;
}

} // namespace platform
