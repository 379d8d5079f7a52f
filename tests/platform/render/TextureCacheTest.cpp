#include "platform/sdl/TextureCache.h"
#include "platform/render/Offscreen.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Caching : public ::testing::Test {
protected:
    Caching()
        : target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(target.get())) {}

    // 64 pixels each.
    TexturePtr Texture() {
        return TexturePtr(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, 8, 8));
    }

    SurfacePtr target;
    RendererPtr renderer;
};

TEST_F(Caching, OverTheBudgetTheLongestUndrawnGoFirstAndThisFramesStay) {
    TextureCache crowded(100);
    crowded.Add("a", Texture());
    crowded.Add("b", Texture());
    crowded.EndFrame();
    EXPECT_EQ(crowded.size(), 2u) << "both drawn in the frame";

    TextureCache cache(150);
    cache.Add("a", Texture());
    cache.EndFrame();
    cache.Add("b", Texture());
    cache.EndFrame();
    cache.Add("c", Texture());
    cache.EndFrame();
    EXPECT_EQ(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.size(), 2u);

    cache.Find("b");
    cache.Add("d", Texture());
    cache.EndFrame();
    EXPECT_EQ(cache.Find("c"), nullptr);
    EXPECT_NE(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("d"), nullptr);
    EXPECT_EQ(cache.pixels(), 128);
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
    GameObject::FindInScenes("Canvas/Two")->rect()->sizeDelta = {200, 100};
    screen.Frame();
    screen.Frame();
    EXPECT_EQ(screen.renderer->textures().size(), 2u);
}

} // namespace
