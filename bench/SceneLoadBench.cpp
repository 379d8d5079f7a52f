// A scene change into a generated scene of 1000 objects, to its first frame: cold (the scene,
// its template and its pictures never read in this run; the scene cache of an earlier run on
// disk), preloaded (visited before), from its YAML (no scene cache) and from the file the build
// cooked of it. And how reading from the source grows with the scene:
// the file parsed alone, and the change into a scene never read, at 100, 1000 and 10 000
// objects.
#include "platform/Engine.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneCache.h"
#include "platform/services/ReadFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// Generates a content folder with a large scene, a near-empty one, a template and four pictures,
// then times the change from the empty scene to the large one. GeneratedContent writes the files
// and removes them at the end, BigScene runs an engine on them, and the benchmark picks what is
// forgotten before each timed change. Leaving the large scene and forgetting it happen with the
// timer paused, so only the load and the first frame after it count.
constexpr double frame = 1.0 / 60.0;

// A content folder: a canvas holding rows (100 by default), each a panel, a two-object template
// copy and seven buttons with pictures and texts: ten objects a row, with the camera and event
// system.
class GeneratedContent {
public:
    explicit GeneratedContent(int rows = 100) {
        root = fs::temp_directory_path() /
               ("moonbrew-scene-bench-" + std::to_string(std::random_device{}()));
        for (int i = 0; i < 4; ++i)
            Write("resources/Pictures/Shape" + std::to_string(i) + ".svg",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(64 + i) +
                      "\" height=\"64\"><circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"#7a4fd0\"/>"
                      "</svg>\n");
        Write("resources/Templates/Badge.yaml", "version: 1\ntemplate:\n"
                                                "  name: Badge\n"
                                                "  rect: {size: [80, 80]}\n"
                                                "  components: [{type: Image, picture: "
                                                "Pictures/Shape3, preserveAspect: true}]\n"
                                                "  children:\n"
                                                "    - name: Mark\n"
                                                "      rect: {size: [30, 30], pos: [20, 20]}\n"
                                                "      components: [{type: Image, picture: "
                                                "Pictures/Shape2, color: '#ffd84a'}]\n");
        Write("scenes/Empty.yaml", "version: 1\nobjects:\n  - name: Nothing\n");
        Write("scenes/Big.yaml", Scene(rows));
    }
    ~GeneratedContent() { fs::remove_all(root); }
    std::string Dir() const { return (root / "content").string(); }
    std::string CacheDir() const { return (root / "cache").string(); }
    std::string CookedDir() const { return (root / "cooked").string(); }

private:
    static std::string Scene(int rows) {
        std::string text = "version: 1\nobjects:\n"
                           "  - name: Main Camera\n"
                           "    transform: {position: [0, 0, -10]}\n"
                           "    components: [{type: Camera, orthographicSize: 5}]\n"
                           "  - name: EventSystem\n"
                           "    components: [{type: EventSystem}]\n"
                           "  - name: Canvas\n"
                           "    rect: {size: [1920, 1080]}\n"
                           "    components: [{type: Canvas}, {type: CanvasScaler}, "
                           "{type: GraphicRaycaster}]\n"
                           "    children:\n";
        for (int row = 0; row < rows; ++row) {
            std::string panel = "Row" + std::to_string(row);
            text += "      - name: " + panel + "\n" +
                    "        rect: {anchorMin: [0, 0], anchorMax: [1, 0], size: [0, 100], "
                    "pos: [0, " +
                    std::to_string(row * 10) + "]}\n" +
                    "        components:\n"
                    "          - {type: Image, picture: Pictures/Shape0, color: [1, 1, 1, 0.5]}\n"
                    "          - {type: HorizontalLayoutGroup, spacing: 12}\n"
                    "        children:\n"
                    "          - {template: Templates/Badge, name: Badge}\n";
            for (int button = 0; button < 7; ++button)
                text += "          - name: Button" + std::to_string(button) + "\n" +
                        "            rect: {size: [120, 120]}\n"
                        "            components:\n"
                        "              - {type: Image, picture: Pictures/Shape" +
                        std::to_string(button % 3) +
                        "}\n"
                        "              - type: Button\n"
                        "                onClick: [{target: " +
                        panel + "/Badge/Mark, call: GameObject.SetActive, arg: true}]\n" +
                        "              - {type: Text, text: '" + std::to_string(button) +
                        "', fontSize: 40}\n";
        }
        return text;
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::path file = root / "content" / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    fs::path root;
};

struct BigScene {
    // Cooked: the scene and its template as the build cooks them, read before the cache.
    explicit BigScene(int rows = 100, bool cooked = false)
        : content(rows), engine(Options(content, cooked)) {
        if (cooked) Cook();
    }
    static platform::EngineOptions Options(const GeneratedContent& content, bool cooked) {
        platform::EngineOptions options;
        options.contentDir = content.Dir();
        options.cacheDir = content.CacheDir();
        if (cooked) options.cookedDir = content.CookedDir();
        return options;
    }
    void Cook() {
        for (std::string relative : {"scenes/Big.yaml", "resources/Templates/Badge.yaml"}) {
            std::string error;
            std::string bytes = engine.content.Cook(
                fs::weakly_canonical(fs::path(content.Dir()) / relative).string(), error);
            if (bytes.empty()) throw std::runtime_error(relative + " does not cook: " + error);
            fs::path file =
                fs::path(content.CookedDir()) / platform::SceneCache::CookedName(relative);
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << bytes;
        }
    }
    void Change(const std::string& scene) {
        if (!engine.scenes.LoadNow(scene)) throw std::runtime_error("no scene " + scene);
        engine.Frame(frame);
    }
    // Leaves the scene and lets go of everything it read, as if this run had never seen it.
    void Forget() {
        Change("Empty");
        platform::Resources::UnloadUnusedAssets();
        engine.Frame(frame);
        engine.content.ForgetBuiltScenes();
    }

    GeneratedContent content;
    platform::Engine engine;
};

void BM_ChangeToSceneOf1000(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    BigScene game(100, mode == 3);
    game.Change("Big");
    for (auto _ : state) {
        state.PauseTiming();
        if (mode == 0)
            game.Change("Empty");
        else
            game.Forget();
        if (mode >= 2) fs::remove_all(game.content.CacheDir());
        state.ResumeTiming();
        game.Change("Big");
    }
}
// 1: cold; 0: preloaded; 2: cold with no scene cache either (the first start after a change);
// 3: cold with no scene cache, from the cooked file (the first start after an install).
BENCHMARK(BM_ChangeToSceneOf1000)->Arg(1)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_ParseSceneFile(benchmark::State& state) {
    GeneratedContent content(static_cast<int>(state.range(0) / 10));
    std::string file = content.Dir() + "/scenes/Big.yaml";
    for (auto _ : state) {
        platform::ContentDocument document;
        std::string error;
        int line = 0;
        std::optional<std::string> text = platform::ReadFile(file, error);
        if (!text || !document.Parse(*text, error, line)) {
            state.SkipWithError("the scene does not parse");
            break;
        }
        benchmark::DoNotOptimize(document.root());
    }
    state.counters["file_KB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
}
BENCHMARK(BM_ParseSceneFile)
    ->ArgName("objects")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// Never read in this run and no scene cache: everything from the YAML.
void BM_ChangeToSceneFromSource(benchmark::State& state) {
    BigScene game(static_cast<int>(state.range(0) / 10));
    for (auto _ : state) {
        state.PauseTiming();
        game.Forget();
        fs::remove_all(game.content.CacheDir());
        state.ResumeTiming();
        game.Change("Big");
    }
}
BENCHMARK(BM_ChangeToSceneFromSource)
    ->ArgName("objects")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
