/*
 * Turns a block of text into a surface of white pixels whose alpha is the cover of the letters.
 * Rasterise gets its fonts from Font, breaks the text with Wrap, places each line by the block's
 * alignment and merges it into the box with Cover. Fonts are opened on first use and kept by face,
 * size and outline, over file bytes that are kept as well.
 */
#include "platform/sdl/TextRasteriser.h"

#include "platform/sdl/SurfaceRow.h"
#include "platform/services/Log.h"
#include "platform/services/ReadFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace platform {

namespace {

int WidthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return width;
}

// Keeps the strongest cover of each pixel: overlapping lines and rings stay solid white.
void Cover(const SDL_Surface& glyphs, SDL_Surface& target, int left, int top) {
    // Starting at -top skips the rows above the target: with top at -3, glyph row 3 lands on
    // target row 0. Columns are clipped the same way.
    for (int y = std::max(0, -top); y < glyphs.h && top + y < target.h; ++y) {
        auto* from = static_cast<const Uint8*>(glyphs.pixels) + y * glyphs.pitch;
        Uint32* to = SurfaceRow(target, top + y);
        for (int x = std::max(0, -left); x < glyphs.w && left + x < target.w; ++x) {
            Uint32 alpha = reinterpret_cast<const Uint32*>(from)[x] >> 24;
            Uint32 present = to[left + x] >> 24;
            to[left + x] = std::max(alpha, present) << 24 | 0xffffff;
        }
    }
}

// The lines the text breaks into at that width.
std::vector<std::string> Wrap(TTF_Font* font, std::string_view text, int width) {
    // Lines fill greedily, word by word. There is at least one line even for empty text, and an
    // empty paragraph gives an empty line: "a\n\nb" becomes "a", "", "b". Rasterise relies on this
    // when it subtracts one from the count.
    std::vector<std::string> lines;
    for (;;) {
        size_t end = text.find('\n');
        std::string_view paragraph = text.substr(0, end);
        std::string line;
        while (!paragraph.empty()) {
            size_t space = paragraph.find(' ');
            std::string_view word = paragraph.substr(0, space);
            paragraph.remove_prefix(space == std::string_view::npos ? paragraph.size() : space + 1);
            // Runs of spaces yield empty words; dropping them leaves single spaces between words
            // and none at a line's ends.
            if (word.empty()) continue;
            std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
            // A word wider than the box keeps a line of its own.
            if (!line.empty() && WidthOf(font, longer) > width) {
                lines.push_back(std::move(line));
                line = std::string(word);
            } else {
                line = std::move(longer);
            }
        }
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

} // namespace

TextRasteriser::Fonts TextRasteriser::InstalledFonts() {
    return {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
            "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"};
}

TextRasteriser::TextRasteriser(Fonts fonts) : files(std::move(fonts)) {
    ready = TTF_Init() == 0;
    if (!ready) Log::Error(std::string("Cannot start the text renderer: ") + TTF_GetError());
}

TextRasteriser::~TextRasteriser() {
    // The fonts must close while the library still runs; left to the member's own destruction,
    // they would close after TTF_Quit.
    open.clear();
    if (ready) TTF_Quit();
}

// Returns a font still owned by `open`, or null. A failure is remembered by file, not by size, so
// it is logged once and later sizes of that file are not tried.
TTF_Font* TextRasteriser::Font(Typeface face, int pixelSize, int outline) {
    auto key = std::make_tuple(face, pixelSize, outline);
    if (auto found = open.find(key); found != open.end()) return found->second.get();
    const std::string& file = face == Typeface::Title ? files.title : files.reading;
    if (!ready || failed.contains(file)) return nullptr;
    // One copy of the file serves all its sizes and outlines. SDL_RWFromConstMem does not copy,
    // and an open font goes on reading from its stream, so these bytes must stay in place as long
    // as the font does.
    auto bytes = fontBytes.find(file);
    std::string unreadable;
    if (bytes == fontBytes.end())
        if (std::optional<std::string> read = ReadFile(file, unreadable))
            bytes = fontBytes.emplace(file, std::move(*read)).first;
    FontPtr font;
    if (bytes != fontBytes.end())
        font.reset(TTF_OpenFontRW(
            SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size())), 1,
            pixelSize));
    if (!font) {
        failed.insert(file);
        Log::Error("Cannot open the font " + file + ": " +
                   (unreadable.empty() ? TTF_GetError() : unreadable));
        return nullptr;
    }
    // The outline is a setting of the font itself, so each width needs a font of its own and is
    // part of the key.
    TTF_SetFontOutline(font.get(), outline);
    return open.emplace(key, std::move(font)).first->second.get();
}

SurfacePtr TextRasteriser::Rasterise(const DrawList::TextBlock& block, int width, int height) {
    TTF_Font* plain = Font(block.font, block.pixelSize, 0);
    TTF_Font* drawn = block.outline > 0 ? Font(block.font, block.pixelSize, block.outline) : plain;
    if (!plain || !drawn) return nullptr;
    SurfacePtr box(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!box) return nullptr;
    // Fully transparent, but already white like the pixels Cover writes.
    SDL_FillRect(box.get(), nullptr, 0x00ffffff);
    // Lines are measured with the plain letters, so the outline layer breaks where they do.
    std::vector<std::string> lines = Wrap(plain, block.text, width);
    int skip = TTF_FontLineSkip(plain);
    // The last line counts with its full height, not the skip: three lines with a skip of 30 and a
    // height of 36 take 2 * 30 + 36 = 96. A block taller than the box gives a negative remainder,
    // and Cover cuts off what sticks out.
    int blockHeight = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(plain);
    float top = (height - blockHeight) * AlignmentAlong(block.alignment, 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but keeps its place, since the height comes from the index.
        if (lines[i].empty()) continue;
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(drawn, lines[i].c_str(), {255, 255, 255, 255}));
        if (!glyphs) continue;
        float left = (width - WidthOf(plain, lines[i])) * AlignmentAlong(block.alignment, 0);
        // Outlined glyphs have a margin of the outline's width on each side. Shifting back by it
        // keeps the letters where the plain ones would be: with left at 10 and an outline of 2,
        // the surface starts at 8.
        Cover(*glyphs, *box, static_cast<int>(std::lround(left)) - block.outline,
              static_cast<int>(std::lround(top)) + static_cast<int>(i) * skip - block.outline);
    }
    return box;
}

} // namespace platform
