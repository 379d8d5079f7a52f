// Lays out text blocks in the game's two typefaces and draws them white on clear pixels, so
// that a colour can tint them: lines wrapped at spaces to the box's width, placed in the box by
// the alignment. An outline layer draws the letters widened by the ring, along the same lines.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace platform {

class TextRasteriser {
public:
    struct Fonts {
        std::string title;
        std::string reading;
    };
    // Quicksand Bold and Andika as Debian's fonts-quicksand and fonts-sil-andika install them.
    static Fonts InstalledFonts();

    explicit TextRasteriser(Fonts fonts);
    ~TextRasteriser();
    TextRasteriser(const TextRasteriser&) = delete;
    TextRasteriser& operator=(const TextRasteriser&) = delete;

    // The block in a box of that size; null when its font cannot be opened, which is logged
    // once for each font file.
    SurfacePtr Rasterise(const DrawList::TextBlock& block, int width, int height);

private:
    TTF_Font* Font(Typeface face, int pixelSize, int outline);

    Fonts files;
    bool ready = false;
    // Each font file read once and kept while fonts open from it; no font holds its file open.
    std::map<std::string, std::string> fontBytes;
    std::map<std::tuple<Typeface, int, int>, FontPtr> open;
    std::set<std::string> failed;
};

} // namespace platform
