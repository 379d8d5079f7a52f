// The hidden-object game on the real "07_HiddenObject": one frame in play, and one tap judged
// (down, up, the ray cast and the check) among its 30 objects.
#include "core/GameStatics.h"
#include "core/GlobalVariables.h"
#include "game/GameTypes.h"
#include "minigames/hidden/HiddenLevelManager.h"

#include "platform/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace platform;

namespace {

constexpr double frame = 1.0 / 60.0;

class HiddenGame {
public:
    HiddenGame() : engine(Options()) {
        engine.log.SetEnabled(false);
        RegisterGameTypes(engine.types);
        if (!engine.scenes.LoadNow("07_HiddenObject"))
            throw std::runtime_error("no scene 07_HiddenObject");
        for (int i = 0; i < 120; ++i)
            engine.Frame(frame);
        manager =
            GameObject::FindInScenes("Canvas/LevelManager")->GetComponent<HiddenLevelManager>();
    }
    ~HiddenGame() { GameStatics::Reset(); }

    static EngineOptions Options() {
        EngineOptions options;
        options.contentDir = MOONBREW_CONTENT_DIR;
        return options;
    }

    Engine engine;
    HiddenLevelManager* manager = nullptr;
};

void BM_HiddenFrameInPlay(benchmark::State& state) {
    HiddenGame game;
    for (auto _ : state)
        game.engine.Frame(frame);
}
BENCHMARK(BM_HiddenFrameInPlay)->Unit(benchmark::kMicrosecond);

// A tap on an object not listed: judged in full each time, and it stays a miss. The misses are
// spread out so the continue popup never comes.
void BM_HiddenTapJudged(benchmark::State& state) {
    HiddenGame game;
    int unlisted = game.manager->indexPool.front();
    GameObject& object = *game.manager->hiddenObjectsHolder->GetChild(unlisted);
    Vec2 at = Camera::main()->WorldToScreenPoint(object.position()).xy();
    for (auto _ : state) {
        game.engine.input().PointerDown(at);
        game.engine.Frame(frame);
        game.engine.input().PointerUp(at);
        game.engine.Frame(frame);
        game.manager->taps.clear();
    }
}
BENCHMARK(BM_HiddenTapJudged)->Unit(benchmark::kMicrosecond);

} // namespace
