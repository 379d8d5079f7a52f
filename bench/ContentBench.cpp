// Copying a 100-object template, and loading a 500-object scene from YAML.
#include "platform/Engine.h"
#include "platform/content/ObjectCopier.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/content/TypeInfo.h"
#include "platform/objects/Behaviour.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// Carries a number, a fraction, a string and an object reference, so both benchmarks have to
// handle four kinds of field for every tile.
class Tile : public platform::Behaviour {
public:
    int row = 0;
    float speed = 0;
    std::string label;
    platform::Ref<platform::GameObject> neighbour;

    // The names given here are the keys that Objects writes into the YAML, so renaming one means
    // changing both places.
    static void Describe(platform::TypeInfo& type) {
        type.Field("row", &Tile::row);
        type.Field("speed", &Tile::speed);
        type.Field("label", &Tile::label);
        type.Field("neighbour", &Tile::neighbour);
    }
};

// A content folder with a template of 100 objects and a scene of 500.
class BenchContent {
public:
    BenchContent() {
        // A random suffix makes it unlikely that two runs share a folder, which matters because
        // the destructor deletes the whole of it.
        root = fs::temp_directory_path() /
               ("moonbrew-bench-" + std::to_string(std::random_device{}()));
        // The template's own root counts as one object, so 99 children make 100; the scene below
        // likewise has Root and 499 tiles.
        Write("resources/Board.yaml",
              "version: 1\ntemplate:\n  name: Board\n  children:\n" + Objects(99, "    "));
        Write("scenes/Big.yaml",
              "version: 1\nobjects:\n  - name: Root\n    children:\n" + Objects(499, "      "));
    }
    ~BenchContent() { fs::remove_all(root); }
    std::string Dir() const { return root.string(); }

private:
    // The indent has to match the depth of the children key the text is appended to. Each tile
    // refers to the one before it, so Tile5 names Tile4, while Tile0 has none before it and names
    // Tile1; count must therefore be at least 2.
    static std::string Objects(int count, const std::string& indent) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += indent + "- name: Tile" + std::to_string(i) + "\n" + indent +
                    "  rect: {size: [64, 64], pos: [" + std::to_string(i * 4) + ", 8]}\n" + indent +
                    "  components:\n" + indent + "    - {type: Tile, row: " + std::to_string(i) +
                    ", speed: 1.5, label: tile, neighbour: Tile" +
                    std::to_string(i == 0 ? 1 : i - 1) + "}\n";
        return text;
    }
    // The folders are made first because ofstream does not create them. The temporary stream
    // closes at the end of its statement, so the text is on disk on return.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    fs::path root;
};

void BM_CopyTemplateOf100(benchmark::State& state) {
    // Declared before the engine and so destroyed after it, which keeps the folder in place for
    // the engine's whole life.
    BenchContent content;
    platform::EngineOptions options;
    options.contentDir = content.Dir();
    platform::Engine engine(options);
    engine.types.Register<Tile>("Tile");
    // Loaded once outside the loop, so only the copying is timed.
    auto* board = platform::Resources::Load<platform::Template>("Board");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ObjectCopier::CopyTree(engine.types, board->root()));
}
BENCHMARK(BM_CopyTemplateOf100)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneOf500(benchmark::State& state) {
    BenchContent content;
    platform::EngineOptions options;
    options.contentDir = content.Dir();
    platform::Engine engine(options);
    engine.types.Register<Tile>("Tile");
    bool cold = state.range(0) == 1;
    for (auto _ : state) {
        if (cold) engine.content.ForgetBuiltScenes();
        if (!engine.scenes.LoadNow("Big")) state.SkipWithError("the scene did not load");
    }
}
// 1: the file is parsed each time; 0: a scene visited again, parsed once.
BENCHMARK(BM_LoadSceneOf500)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
