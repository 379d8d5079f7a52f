// One 1280 x 720 frame of 200 pictures (a third turned, half see-through) and 20 texts, after
// the first frame has rasterised them: with our software compositor offscreen, and with an
// accelerated renderer in a window where a display offers one. Each is measured still (nothing
// to draw again), with one picture moving, and with two pictures in opposite corners moving,
// which draws the whole frame again. Building the draw list alone is measured too.
#include "platform/Engine.h"
#include "platform/headless/OffscreenRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlRenderer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Entry i is written out as picture Shape i, and the scene picks among them with i % 4. A fifth
// entry would need the 4 of the writing loop and of that remainder raised with it.
const char* shapes[] = {
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="#e05050" stroke="#602020" stroke-width="3"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect x="4" y="4" width="56" height="56" rx="12" fill="#50a0e0"/><path d="M16 40 L32 12 L48 40 Z" fill="#ffffff"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><path d="M32 2 L40 24 L62 24 L44 38 L50 60 L32 46 L14 60 L20 38 L2 24 L24 24 Z" fill="#f0c030"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64"><ellipse cx="48" cy="32" rx="44" ry="26" fill="#60c070"/><circle cx="70" cy="26" r="6" fill="#202020"/></svg>)",
};

// A scene of 200 pictures of 160 units in a grid and 20 texts, two of them outlined titles.
class RenderScene {
public:
    // Writes a complete content folder, the pictures under resources and the scene under scenes,
    // so that an engine given Dir() can load it by the name Render.
    RenderScene() {
        // The random suffix keeps two runs at the same time out of each other's folder, which
        // matters because the destructor deletes the whole of it.
        root = fs::temp_directory_path() /
               ("moonbrew-render-bench-" + std::to_string(std::random_device{}()));
        for (int i = 0; i < 4; ++i)
            Write("resources/Shape" + std::to_string(i) + ".svg", shapes[i]);
        std::string scene = "version: 1\nobjects:\n  - name: Canvas\n    components: [{type: "
                            "Canvas}, {type: CanvasScaler}]\n    children:\n";
        // Twenty columns by ten rows, 95 units apart across and 100 down. With pictures of 160
        // units the neighbours overlap, so drawing one again involves those around it. Picture0
        // sits at (-900, 450) and Picture199, column 19 of row 9, at (905, -450).
        for (int i = 0; i < 200; ++i) {
            int column = i % 20;
            int row = i / 20;
            scene += "      - name: Picture" + std::to_string(i) +
                     "\n        rect: {size: [160, 160], pos: [" +
                     std::to_string(-900 + column * 95) + ", " + std::to_string(450 - row * 100) +
                     "]}\n";
            // The angle varies with the index: Picture3 turns by 21 degrees and Picture105 by 735
            // % 360 = 15. Picture0 gets an angle of 0.
            if (i % 3 == 0)
                scene += "        transform: {rotation: " + std::to_string(i * 7 % 360) + "}\n";
            // Odd pictures get an alpha of A0, 160 of 255. The colour stands in quotes because
            // YAML would otherwise read the # after a space as the start of a comment.
            scene += "        components: [{type: Image, picture: Shape" + std::to_string(i % 4) +
                     (i % 2 ? ", color: \"#FFFFFFA0\"" : "") + "}]\n";
        }
        // Three texts a row at x -600, 0 and 600, with rows 150 apart: Text19 lands at (0, -450).
        for (int i = 0; i < 20; ++i) {
            scene += "      - name: Text" + std::to_string(i) +
                     "\n        rect: {size: [600, 120], pos: [" +
                     std::to_string(-600 + i % 3 * 600) + ", " + std::to_string(450 - i / 3 * 150) +
                     "]}\n        components:\n          - {type: Text, text: \"Brew number " +
                     std::to_string(i) + " bubbles away\", fontSize: 48, alignment: MiddleCenter" +
                     (i % 2 ? ", font: Reading" : "") + "}\n";
            // Continues the component list that the Text entry left open, so it has to come
            // straight after it and with the same indentation.
            if (i < 2) scene += "          - {type: Outline, width: 4}\n";
        }
        Write("scenes/Render.yaml", scene);
    }
    ~RenderScene() { fs::remove_all(root); }
    std::string Dir() const { return root.string(); }

private:
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // an engine looks for it.
    void Write(const std::string& relative, const std::string& text) {
        fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    fs::path root;
};

// The path must name an object in a loaded scene, as the lookup's result is used directly. The
// scene keeps ownership of the rect.
platform::RectTransform* Rect(const char* path) {
    return platform::GameObject::FindInScenes(path)->rect();
}

// The engine reads from the folder that content deletes when it dies, so callers declare content
// first and the engine after it.
std::unique_ptr<platform::Engine> Prepared(const RenderScene& content) {
    platform::EngineOptions options;
    options.contentDir = content.Dir();
    auto engine = std::make_unique<platform::Engine>(options);
    engine->log.SetMinimumLevel(platform::LogLevel::Warning);
    return engine;
}

enum class Change { None, OnePicture, WholeFrame };

// Takes over the backend and sets it before the scene loads, so that the untimed first frame
// already draws through it. A failed load ends the benchmark before its loop.
void Measure(benchmark::State& state, platform::Engine& engine,
             std::unique_ptr<platform::SdlRenderer> backend, Change change) {
    engine.rendering().SetBackend(std::move(backend));
    if (!engine.scenes.LoadNow("Render")) return state.SkipWithError("the scene did not load");
    engine.Frame(1.0 / 60.0);
    std::vector<platform::RectTransform*> moving;
    // Picture105 is in column 5 of row 5, at (-425, -50): inside the grid, turned and see-through.
    if (change == Change::OnePicture) moving = {Rect("Canvas/Picture105")};
    if (change == Change::WholeFrame) moving = {Rect("Canvas/Picture0"), Rect("Canvas/Picture199")};
    float step = 3;
    for (auto _ : state) {
        for (platform::RectTransform* rect : moving)
            rect->anchoredPosition.x += step;
        // The step goes +3, -3, +3, so a picture is back in place after every second frame and
        // does not drift however many iterations run.
        step = -step;
        engine.Frame(1.0 / 60.0);
    }
}

void BM_RenderFrameSoftware(benchmark::State& state, Change change) {
    RenderScene content;
    auto engine = Prepared(content);
    std::string error;
    auto backend = platform::OffscreenRenderer::Create(1280, 720, error);
    if (!backend) return state.SkipWithError(error.c_str());
    Measure(state, *engine, std::move(backend), change);
}
BENCHMARK_CAPTURE(BM_RenderFrameSoftware, still, Change::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFrameSoftware, one_moving, Change::OnePicture)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFrameSoftware, whole_frame, Change::WholeFrame)
    ->Unit(benchmark::kMillisecond);

void BM_RenderFrameAccelerated(benchmark::State& state, Change change) {
    // The subsystem is counted by SDL, so each way out after this succeeds has to quit it once.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return state.SkipWithError("no display for an accelerated renderer");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    std::string error;
    auto backend =
        window ? platform::SdlRenderer::ForWindow(window, platform::RendererChoice::Gpu, error)
               : nullptr;
    // The renderer belongs to the window, so the backend goes first, then the window, then the
    // video subsystem.
    if (!backend || !backend->accelerated()) {
        backend.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return state.SkipWithError("no accelerated renderer");
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(SDL_GetRenderer(window), &info);
    state.SetLabel(std::string(info.name) + " on " + SDL_GetCurrentVideoDriver());
    {
        // The inner block ends the engine, and with it the backend handed over, before the window
        // below is destroyed.
        RenderScene content;
        auto engine = Prepared(content);
        Measure(state, *engine, std::move(backend), change);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK_CAPTURE(BM_RenderFrameAccelerated, still, Change::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFrameAccelerated, one_moving, Change::OnePicture)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFrameAccelerated, whole_frame, Change::WholeFrame)
    ->Unit(benchmark::kMillisecond);

// Sets no backend, so the loop times only the building of the list. The counter gives the calls in
// the last list built, to read the time against.
void BM_BuildDrawList(benchmark::State& state) {
    RenderScene content;
    auto engine = Prepared(content);
    if (!engine->scenes.LoadNow("Render")) return state.SkipWithError("the scene did not load");
    engine->Frame(1.0 / 60.0);
    platform::DrawList list;
    for (auto _ : state) {
        engine->rendering().Build(list);
        benchmark::DoNotOptimize(list.calls.data());
    }
    state.counters["calls"] = static_cast<double>(list.calls.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
