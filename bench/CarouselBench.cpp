// One headless frame of a carousel of 12 cards while it slides: snapping, focus scaling and
// the step buttons, with the layout and drawing lists of the frame.
#include "dressup/ScrollRectSnapController.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Writes a scene file to a temporary folder, loads it through a real engine and times single
// frames with the slide state forced each time. Carousel owns the folder and the engine: building
// it creates the file, loads the scene and sets up the snap controller, and destroying it deletes
// the folder. The timed loop then writes straight into that controller's fields before every
// frame.
constexpr double frame = 1.0 / 60.0;
constexpr int cards = 12;

std::string CarouselScene() {
    std::string yaml = R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - {name: Back, rect: {pos: [-700, 0]}, components: [{type: Image}, {type: Button}]}
      - {name: Forward, rect: {pos: [700, 0]}, components: [{type: Image}, {type: Button}]}
      - name: View
        rect: {size: [560, 840]}
        components: [{type: ScrollRect, content: View/Content}]
        children:
          - name: Content
            rect: {size: [560, 840]}
            components:
              - {type: GridLayoutGroup, cellSize: [560, 840], spacing: [140, 0]}
              - {type: ScrollRectSnapController, lerpingSpeed: 0.01, backwardButton: Back, forwardButton: Forward}
            children:
)";
    // The fixed text ends in an open children list, so each card is indented by 14 spaces, deeper
    // than that key, to land under Content.
    for (int i = 0; i < cards; ++i)
        yaml += "              - {name: Card" + std::to_string(i) +
                ", components: [{type: Image}], children: [{name: Face, rect: {size: [400, 600]}, "
                "components: [{type: Image}]}]}\n";
    return yaml;
}

struct Carousel {
    Carousel()
        : dir(std::filesystem::temp_directory_path() / "moonbrew-carousel-bench"),
          engine(Options(dir)) {
        engine.log.SetEnabled(false);
        RegisterGameTypes(engine.types);
        if (!engine.scenes.LoadNow("Carousel")) throw std::runtime_error("no carousel scene");
        engine.Frame(frame);
        snap = platform::GameObject::FindInScenes("Canvas/View/Content")
                   ->GetComponent<ScrollRectSnapController>();
        snap->Initialize();
        engine.Frame(frame);
    }
    ~Carousel() { std::filesystem::remove_all(dir); }
    static platform::EngineOptions Options(const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir / "scenes");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the engine looks for it.
        std::ofstream(dir / "scenes" / "Carousel.yaml") << CarouselScene();
        platform::EngineOptions options;
        options.contentDir = dir.string();
        return options;
    }

    // Must stay declared before engine: members are built in this order, and Options needs the
    // path to write the scene.
    std::filesystem::path dir;
    platform::Engine engine;
    ScrollRectSnapController* snap = nullptr;
};

void BM_CarouselSlideFrame(benchmark::State& state) {
    Carousel carousel;
    for (auto _ : state) {
        // Kept sliding from the middle towards the last card.
        carousel.snap->gameObject()->localPosition.x = 0;
        // Start, target and flag are all set again, so progress from the last frame does not bring
        // the slide nearer its end. back() needs at least one snap position.
        carousel.snap->newLerpPosition = {carousel.snap->snapPositions.back(), 0, 0};
        carousel.snap->lerping = true;
        carousel.engine.Frame(frame);
    }
}

BENCHMARK(BM_CarouselSlideFrame)->Unit(benchmark::kMicrosecond);

} // namespace
