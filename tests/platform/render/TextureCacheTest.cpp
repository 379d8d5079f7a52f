/*
 * Tests how long rasterised pictures are kept and when one raster may stand in for another size.
 * The Caching tests fill a TextureCache by hand with textures that have a size but no image, and
 * mark the frames with EndFrame. The PictureCache tests draw scenes through the renderer and count
 * the textures it then holds. Their screens are 192x108 for a canvas of 1920x1080, so ten units
 * make one pixel.
 */
#include "platform/sdl/TextureCache.h"
#include "platform/render/Offscreen.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// 64 pixels each.
std::unique_ptr<Texture> Eight() {
    auto texture = std::make_unique<Texture>();
    texture->width = 8;
    texture->height = 8;
    return texture;
}

TEST(Caching, OverTheBudgetTheLongestUndrawnGoFirstAndThisFramesStay) {
    TextureCache crowded(100);
    // Together these are 128 pixels against a budget of 100, yet neither may be dropped in the
    // frame that used it.
    crowded.Add("a", 8, 8, Eight());
    crowded.Add("b", 8, 8, Eight());
    crowded.EndFrame();
    EXPECT_EQ(crowded.size(), 2u) << "both drawn in the frame";

    // The budget has room for two textures of 64 pixels. The third brings the sum to 192, so "a",
    // undrawn for two frames, goes and 128 remain.
    TextureCache cache(150);
    cache.Add("a", 8, 8, Eight());
    cache.EndFrame();
    cache.Add("b", 8, 8, Eight());
    cache.EndFrame();
    cache.Add("c", 8, 8, Eight());
    cache.EndFrame();
    EXPECT_EQ(cache.Find("a", 8, 8), nullptr);
    EXPECT_EQ(cache.size(), 2u);

    // Finding a texture counts as using it. Without this "b" would be the oldest and go when "d"
    // comes; with it "c" has waited longest.
    cache.Find("b", 8, 8);
    cache.Add("d", 8, 8, Eight());
    cache.EndFrame();
    EXPECT_EQ(cache.Find("c", 8, 8), nullptr);
    EXPECT_NE(cache.Find("b", 8, 8), nullptr);
    EXPECT_NE(cache.Find("d", 8, 8), nullptr);
    EXPECT_EQ(cache.pixels(), 128);
}

TEST(Caching, TheClosestSizeOfANameWithinTheRatio) {
    TextureCache cache(1 << 20);
    const Texture* small = cache.Add("a", 100, 100, Eight());
    const Texture* wide = cache.Add("a", 200, 100, Eight());
    cache.Add("b", 120, 120, Eight());
    struct Case {
        const char* name;
        int width;
        int height;
        const Texture* expected;
    };
    // Neither side may be off by more than a factor of 1.25. 170x100 is 1.18 from the wide one but
    // 1.7 from the small one; 100x130 is 1.3 from the small one, so nothing fits. For 110x110 the
    // nearest size is 120x120, but that belongs to "b", and the name has to match.
    for (const Case& asked :
         {Case{"a", 110, 110, small}, Case{"a", 190, 90, wide}, Case{"a", 170, 100, wide},
          Case{"a", 100, 130, nullptr}, Case{"a", 70, 70, nullptr}, Case{"c", 100, 100, nullptr}})
        EXPECT_EQ(cache.FindClosest(asked.name, asked.width, asked.height, 1.25), asked.expected)
            << asked.name << " " << asked.width << "x" << asked.height;
}

TEST(PictureCache, OnePictureIsRasterisedOnceForEachSizeItIsDrawnAt) {
    Offscreen screen(192, 108);
    screen.engine.WriteFile("resources/Dot.svg", "<svg width=\"8\" height=\"8\"></svg>");
    screen.engine.LoadScene("Sizes", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - {name: One, rect: {size: [100, 100], pos: [-200, 0]}, components: [{type: Image, picture: Dot}]}
      - {name: Two, rect: {size: [100, 100], pos: [200, 0]}, components: [{type: Image, picture: Dot}]}
)");
    screen.Frame();
    screen.Frame();
    EXPECT_EQ(screen.renderer->textures().size(), 1u);
    // The object now covers 20x10 pixels instead of 10x10. Twice the width is too far off for the
    // shared raster to serve.
    GameObject::FindInScenes("Canvas/Two")->rect()->sizeDelta = {200, 100};
    screen.Frame();
    screen.Frame();
    EXPECT_EQ(screen.renderer->textures().size(), 2u);
}

// A picture growing a little each frame is drawn from the raster it has until that is a quarter
// off, and rasterised at its size once the size holds.
TEST(PictureCache, APictureChangingSizeIsRasterisedOnlyWhenFarOffOrStill) {
    Offscreen screen(192, 108);
    screen.engine.WriteFile("resources/Dot.svg", "<svg width=\"8\" height=\"8\"></svg>");
    screen.engine.LoadScene("Growing", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - {name: Dot, rect: {size: [500, 500]}, components: [{type: Image, picture: Dot}]}
)");
    screen.Frame();
    RectTransform* rect = GameObject::FindInScenes("Canvas/Dot")->rect();
    // In pixels, 55 and 60 are within 1.25 of the first raster, 50. 65 is 1.3 times as large and
    // gets its own, which also serves 66 until that size comes a second time and is rasterised
    // exactly. For 38 the nearest is 50, a factor of 1.32, so a fourth is made.
    struct Step {
        float size;
        size_t rasters;
    };
    // 500 units are 50 pixels here.
    for (Step step : {Step{550, 1}, Step{600, 1}, Step{650, 2}, Step{660, 2}, Step{660, 3},
                      Step{660, 3}, Step{380, 4}}) {
        rect->sizeDelta = {step.size, step.size};
        screen.Frame();
        EXPECT_EQ(screen.renderer->textures().size(), step.rasters) << step.size;
    }
}

// What is kept beyond the frame is bounded by the output's size, not by all that was ever drawn.
TEST(PictureCache, TexturesKeptAreBoundedByTheOutputSize) {
    Offscreen screen(192, 108);
    std::string scene = R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
)";
    // Each picture has its own name, so none can borrow another's raster, and each covers the
    // whole output of 20736 pixels.
    for (int i = 0; i < 6; ++i) {
        std::string name = "Full" + std::to_string(i);
        screen.engine.WriteFile("resources/" + name + ".svg",
                                "<svg width=\"8\" height=\"8\"></svg>");
        scene += "      - {name: " + name + ", active: false, rect: {anchorMin: [0, 0], " +
                 "anchorMax: [1, 1], size: [0, 0]}, components: [{type: Image, picture: " + name +
                 "}]}\n";
    }
    screen.engine.LoadScene("Screens", scene);
    for (int i = 0; i < 6; ++i) {
        GameObject* shown = GameObject::FindInScenes("Canvas/Full" + std::to_string(i), true);
        shown->SetActive(true);
        screen.Frame();
        shown->SetActive(false);
        // The limit is two full rasters, 41472 pixels, where keeping all six would take 124416.
        EXPECT_LE(screen.renderer->textures().pixels(), 2 * 192 * 108) << i;
    }
    EXPECT_LT(screen.renderer->textures().size(), 6u);
}

} // namespace
