/*
 * Checks that redrawing a frame after a change gives the same pixels as drawing the changed scene
 * from scratch. A fixture on top of the offscreen engine writes three pictures and loads one scene
 * in its constructor, so each instance starts from the same state. The first test applies each
 * change to an engine that has already drawn and to a fresh one, then compares the two frames
 * exactly. The second makes changes over several frames and compares the last one with a stored
 * reference picture.
 */
#include "platform/render/Offscreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// The circle stops one unit short of the picture's edge, so the corners and rim are transparent
// and what lies behind a dot shows there.
const char* dot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
  <circle cx="10" cy="10" r="9" fill="#e05050"/>
</svg>)";

// A row of dots of one picture (drawn as one run), a turned picture, a title and a hidden panel.
const char* scene = R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Background
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        components: [{type: Image, picture: Pictures/Plain, color: "#E8E0D0FF"}]
      - {name: Dot0, rect: {size: [160, 160], pos: [-700, 300]}, components: [{type: Image, picture: Pictures/Dot}]}
      - {name: Dot1, rect: {size: [160, 160], pos: [-500, 300]}, components: [{type: Image, picture: Pictures/Dot}]}
      - {name: Dot2, rect: {size: [160, 160], pos: [-300, 300]}, components: [{type: Image, picture: Pictures/Dot, color: "#FFFFFF80"}]}
      - {name: Dot3, rect: {size: [160, 160], pos: [-100, 300]}, components: [{type: Image, picture: Pictures/Dot}]}
      - name: Turned
        rect: {size: [300, 300], pos: [400, 250]}
        transform: {rotation: 20}
        components: [{type: Image, picture: Pictures/Marked}]
      - name: Title
        rect: {size: [1200, 200], pos: [0, -250]}
        components:
          - {type: Text, text: Moonbrew, fontSize: 120, alignment: MiddleCenter, color: "#402060FF"}
      - name: Panel
        active: false
        rect: {size: [500, 300], pos: [-500, -100]}
        components: [{type: Image, picture: Pictures/Marked, color: "#FFFFFFC0"}]
)";

class Redraw : public Offscreen {
public:
    Redraw() {
        engine.WriteFile("resources/Pictures/Marked.svg", pictures::marked);
        engine.WriteFile("resources/Pictures/Plain.svg", pictures::white);
        engine.WriteFile("resources/Pictures/Dot.svg", dot);
        engine.LoadScene("Redraw", scene);
    }
    // Inactive objects are included because the panel starts inactive and would not be found
    // otherwise. The result is dereferenced unchecked, so the path must exist in the scene.
    static GameObject& Find(const char* path) { return *GameObject::FindInScenes(path, true); }
};

// Counts pixels that differ in any bit, without tolerance. The loops take their bounds from the
// first frame, so the second must be at least as large.
int Differences(const SDL_Surface& a, const SDL_Surface& b) {
    int different = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            different += Offscreen::Pixel(a, x, y) != Offscreen::Pixel(b, x, y);
    return different;
}

// The change is kept as a function because it is applied twice, once to each engine. It looks its
// objects up when called and so holds no pointer into an engine that is gone.
struct Change {
    const char* name;
    std::function<void()> apply;
};

// After a change, the frame drawn over only where it differs is the frame drawn whole.
TEST(Redraw, DrawingOnlyTheChangeGivesTheWholeFrame) {
    // Each row starts from a new scene, so changes do not add up. The first row changes nothing
    // and covers a redraw with no difference to draw.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a dot moves", [] { Redraw::Find("Canvas/Dot1").rect()->anchoredPosition.y -= 90; }},
        {"a dot goes", [] { Redraw::Find("Canvas/Dot2").SetActive(false); }},
        {"a dot fades", [] { Redraw::Find("Canvas/Dot3").GetComponent<Image>()->color.a = 0.3f; }},
        {"the picture turns", [] { Redraw::Find("Canvas/Turned").localRotation += 25; }},
        {"the title changes",
         [] { Redraw::Find("Canvas/Title").GetComponent<Text>()->text = "Brew!"; }},
        {"the panel opens", [] { Redraw::Find("Canvas/Panel").SetActive(true); }},
        {"the background goes", [] { Redraw::Find("Canvas/Background").SetActive(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Redraw partly;
        // The unchanged scene is drawn twice first, so the change meets a renderer that already
        // has a finished picture to draw over.
        partly.Frame();
        partly.Frame();
        change.apply();
        auto redrawn = partly.Frame();
        Redraw whole;
        // The lookup is static and names no engine, so the same function now has to reach the
        // scene just loaded. The first engine has already delivered its frame by then. This one
        // has drawn nothing yet, so its first frame holds the change from the start.
        change.apply();
        auto drawn = whole.Frame();
        ASSERT_TRUE(redrawn && drawn);
        EXPECT_EQ(Differences(*redrawn, *drawn), 0);
    }
}

// The row of dots drawn as one run, and the title after its text changed twice.
TEST(Redraw, DotsInOneRunAndATitleAfterChanges) {
    Redraw screen;
    screen.Frame();
    Text* title = Redraw::Find("Canvas/Title").GetComponent<Text>();
    // The title returns to its first text after one frame with another, so anything left of
    // "Brew!" or missing from "Moonbrew" shows in the last frame. The dot moves in that same
    // frame, which puts two separate changes into one redraw.
    title->text = "Brew!";
    screen.Frame();
    title->text = "Moonbrew";
    Redraw::Find("Canvas/Dot1").rect()->anchoredPosition.y -= 90;
    auto frame = screen.Frame();
    ASSERT_TRUE(frame);
    // With the default tolerance of 24 and a share of 0, a single pixel with one channel off by 25
    // fails the test.
    ExpectLooksLike(*frame, "redrawn");
}

} // namespace
