// Building the collection on the game's content with every creature found and golden and every
// monster brewed: the scene's load and the frames until its carousel has started.
#include "audio/SoundManager.h"
#include "core/GamePrefs.h"
#include "core/GameStatics.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

constexpr double frame = 1.0 / 60.0;
// The card building waits for the end of five frames, starts the carousel, and lets the cards
// turn a frame later.
constexpr int buildFrames = 7;

struct FullCollection {
    FullCollection() : engine(Options()) {
        engine.log.SetEnabled(false);
        RegisterGameTypes(engine.types);
        std::string record;
        for (const char* name : {"CreatureBat", "CreatureBear", "CreatureBunny", "CreatureDragon",
                                 "CreatureFrog", "CreatureKitten", "CreatureOwl", "CreatureUnicorn",
                                 "Monster_0", "Monster_1", "Monster_2", "Monster_3"})
            record += std::string(record.empty() ? "" : "#") + name + "G";
        engine.prefs.SetString(GamePrefs::collectionKey, record);
        GlobalVariables::previousScene = "05_SpellSelection";
    }
    ~FullCollection() {
        GameStatics::Reset();
        MenuManager::mainSceneLoadCount = 0;
    }
    static platform::EngineOptions Options() {
        platform::EngineOptions options;
        options.contentDir = MOONBREW_CONTENT_DIR;
        return options;
    }
    void Open() {
        if (!engine.scenes.LoadNow("11_Collection")) throw std::runtime_error("no collection");
        for (int i = 0; i < buildFrames; ++i)
            engine.Frame(frame);
    }

    platform::Engine engine;
};

void BM_CollectionAllFound(benchmark::State& state) {
    FullCollection game;
    game.Open();
    for (auto _ : state)
        game.Open();
}

BENCHMARK(BM_CollectionAllFound)->Unit(benchmark::kMillisecond);

} // namespace
