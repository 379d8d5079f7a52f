/*
 * Loads each SVG and PNG under the content folder, rasterises it at the size the loader found, and
 * requires at least one pixel that is not fully transparent.
 */
#include "platform/sdl/PictureRasteriser.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureLoader.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The pitch counts bytes and a row may be padded, so the row step is pitch / 4 pixels rather than
// the width. The top byte of each pixel is read as alpha.
bool AnythingShows(const SDL_Surface& pixels) {
    for (int y = 0; y < pixels.h; ++y)
        for (int x = 0; x < pixels.w; ++x)
            if (static_cast<const Uint32*>(pixels.pixels)[y * pixels.pitch / 4 + x] >> 24)
                return true;
    return false;
}

TEST(ContentPictures, EveryPictureLoadsAndShowsSomething) {
    TestEngine engine(MOONBREW_CONTENT_DIR);
    int checked = 0;
    for (auto& entry : fs::recursive_directory_iterator(MOONBREW_CONTENT_DIR)) {
        fs::path file = entry.path();
        if (file.extension() != ".svg" && file.extension() != ".png") continue;
        ++checked;
        std::string error;
        std::unique_ptr<Asset> asset = PictureLoader::Load(engine->content, file.string(), error);
        ASSERT_TRUE(asset) << error;
        Vec2 size = static_cast<Picture&>(*asset).size;
        // Adding a half before the cast rounds to the nearest pixel: 23.6 gives 24, where the cast
        // alone would give 23.
        SurfacePtr pixels = PictureRasteriser::Rasterise(
            file.string(), static_cast<int>(size.x + 0.5f), static_cast<int>(size.y + 0.5f), error);
        ASSERT_TRUE(pixels) << file << ": " << error;
        EXPECT_TRUE(AnythingShows(*pixels)) << file << " is empty";
    }
    // With no pictures found the loop has proved nothing, so the test reports a skip instead of a
    // pass.
    if (checked == 0) GTEST_SKIP() << "no pictures in the content yet";
}

} // namespace
