/*
 * Checks how picture files become Picture assets: the natural size read from SVG text or a PNG
 * header, the error for a damaged file, and what a scene gets when its picture cannot be loaded.
 * The first two tests write a file into a fresh engine's resources and load it by a name without
 * extension, looking at the asset or the error text. The last goes through a scene file instead,
 * where a failed picture is logged and the load carries on.
 */
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"
#include "support/PngBytes.h"
#include "support/TestEngine.h"

#include "platform/content/Resources.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

TEST(PictureLoader, ReadsTheNaturalSize) {
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        Vec2 size;
    };
    // A size given outright wins over the view box. With only a width, the height follows the view
    // box's proportions: 60 wide in a box of 120 by 80 gives 60 * 80 / 120 = 40. Percentages count
    // as no size, so the box's last two numbers, 30 and 20, are used; its origin of 10, 10 plays
    // no part. With neither, the size stays at the default of a new Picture.
    const Case cases[] = {
        {"width and height",
         "a.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect/></svg>)",
         {64, 32}},
        {"pixel units", "b.svg", "<svg width='64px' height=\"32.5px\"></svg>", {64, 32.5f}},
        {"view box only", "c.svg", R"(<svg viewBox="0 0 120 80"></svg>)", {120, 80}},
        {"width with a view box",
         "d.svg",
         R"(<svg width="60" viewBox="0,0,120,80"></svg>)",
         {60, 40}},
        {"percentages fall back to the view box",
         "e.svg",
         R"(<svg width="100%" height="100%" viewBox="10 10 30 20"/>)",
         {30, 20}},
        {"no size of its own", "h.svg", "<svg/>", Picture{}.size},
        {"prolog and comment first",
         "f.svg",
         "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<svg\n  width=\"8\"\n  height=\"9\">"
         "<g/></svg>\n",
         {8, 9}},
        {"png header", "g.png", PngBytes(300, 200), {300, 200}},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        engine.WriteFile(std::string("resources/Pictures/") + c.file, c.text);
        std::string name(c.file);
        std::string error;
        auto* picture = dynamic_cast<Picture*>(
            engine->resources.LoadAsset("Pictures/" + name.substr(0, name.find('.')), &error));
        ASSERT_NE(picture, nullptr) << c.name << ": " << error;
        EXPECT_EQ(picture->size, c.size) << c.name;
        EXPECT_TRUE(picture->file.ends_with(c.file)) << c.name;
    }
}

TEST(PictureLoader, DamagedFileIsAnErrorNamingIt) {
    struct Case {
        const char* name;
        const char* file;
        std::string text;
    };
    const std::string png = PngBytes(10, 10);
    // The damage ranges from no content at all to files that look right at the start: a PNG
    // lacking only its last five bytes, an SVG that is never closed, and a PNG that is whole but
    // zero pixels wide.
    const Case cases[] = {
        {"empty", "Bad.svg", ""},
        {"not an svg", "Bad.svg", "<html><body/></html>"},
        {"tag cut short", "Bad.svg", "<svg width=\"10\" height="},
        {"no end", "Bad.svg", "<svg width=\"10\" height=\"10\"><rect/>"},
        {"text in a png", "Bad.png", "hello"},
        {"png cut short", "Bad.png", png.substr(0, png.size() - 5)},
        {"png of no size", "Bad.png", PngBytes(0, 10)},
    };
    for (const Case& c : cases) {
        // The cases share the asset name Pictures/Bad, so each gets an engine of its own.
        TestEngine engine;
        engine.WriteFile(std::string("resources/Pictures/") + c.file, c.text);
        std::string error;
        EXPECT_EQ(engine->resources.LoadAsset("Pictures/Bad", &error), nullptr) << c.name;
        // The caller asked for "Pictures/Bad", yet the error must give the path with its
        // extension, which tells whoever reads it which file to mend.
        EXPECT_NE(error.find(std::string("resources/Pictures/") + c.file), std::string::npos)
            << c.name << ": " << error;
    }
}

TEST(PictureLoader, MissingOrDamagedPictureInASceneGetsAStandInAndTheSceneLoads) {
    TestEngine engine;
    engine.WriteFile("resources/Pictures/Broken.svg", "<svg width=\"10\"");
    engine.WriteFile("resources/Pictures/Fine.svg", "<svg width=\"10\" height=\"20\"/>");
    engine.LoadScene("Pictures", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - name: Broken
        components: [{type: Image, picture: Pictures/Broken}]
      - name: Missing
        components: [{type: Image, picture: Pictures/Nowhere}]
      - name: Fine
        components: [{type: Image, picture: Pictures/Fine}]
)");
    auto picture = [](const char* path) {
        return GameObject::FindInScenes(path)->GetComponent<Image>()->picture.Get();
    };
    // Stand-ins the renderer cannot rasterise, so it draws its placeholder there.
    ASSERT_NE(picture("Canvas/Broken"), nullptr);
    ASSERT_NE(picture("Canvas/Missing"), nullptr);
    EXPECT_EQ(picture("Canvas/Missing")->name(), "Pictures/Nowhere");
    // Guards against a failed load being filled with some other picture that did load.
    EXPECT_NE(picture("Canvas/Broken"), Resources::Load<Picture>("Pictures/Fine"));
    ASSERT_NE(picture("Canvas/Fine"), nullptr);
    EXPECT_EQ(picture("Canvas/Fine")->size, (Vec2{10, 20}));
    EXPECT_TRUE(engine.Logged("error: content/scenes/Pictures.yaml:7: "
                              "content/resources/Pictures/Broken.svg: damaged picture"));
    EXPECT_TRUE(engine.Logged("error: content/scenes/Pictures.yaml:9: no resource "
                              "'Pictures/Nowhere'"));
}

} // namespace
