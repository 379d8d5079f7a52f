// The garden on the real "08_Gardening": one frame while the rake is rubbed over the first
// spot's leaves and the tutorial hand travels its drag path, and the scene's build.
#include "brewing/PotionRecipe.h"
#include "core/GameStatics.h"
#include "core/GlobalVariables.h"
#include "dragdrop/ItemDrag.h"
#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"
#include "game/GameTypes.h"
#include "tutorial/TutorialController.h"

#include "platform/Engine.h"
#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

using namespace platform;

namespace {

constexpr double frame = 1.0 / 60.0;

class Garden {
public:
    Garden() : engine(Options()) {
        engine.log.SetEnabled(false);
        RegisterGameTypes(engine.types);
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureBunny"));
    }
    ~Garden() { GameStatics::Reset(); }

    static EngineOptions Options() {
        EngineOptions options;
        options.contentDir = MOONBREW_CONTENT_DIR;
        return options;
    }
    void Load() {
        if (!engine.scenes.LoadNow("08_Gardening"))
            throw std::runtime_error("no scene 08_Gardening");
        engine.Frame(frame);
    }
    static Vec2 Screen(const std::string& path) {
        return Camera::main()
            ->WorldToScreenPoint(GameObject::FindInScenes(path, true)->position())
            .xy();
    }

    Engine engine;
};

void BM_GardenFrameRakingWithHint(benchmark::State& state) {
    Garden game;
    game.Load();
    for (int i = 0; i < 120; ++i)
        game.engine.Frame(frame);
    // The leaves never finish, so the rake keeps working them.
    GameObject::FindInScenes("Canvas/Garden/Spot1/LeavesHolder")
        ->GetComponent<TargetCondition_FinishAfterPeriodOfTime>()
        ->periodOfTime = 1e9f;
    Vec2 finger = Garden::Screen("Canvas/Tools/Rake");
    const Vec2 leaves = Garden::Screen("Canvas/Garden/Spot1/LeavesHolder");
    game.engine.input().PointerDown(finger);
    game.engine.Frame(frame);
    for (int i = 1; i <= 20; ++i) {
        game.engine.input().PointerMove(finger + (leaves - finger) * (i / 20.0f));
        game.engine.Frame(frame);
    }
    // The touch hid the hint; it is shown again so the hand travels while the rake works.
    GameObject::FindInScenes("Canvas/Tutorial")
        ->GetComponent<TutorialController>()
        ->PlayCurrentStepAnimation();
    float side = 30;
    for (auto _ : state) {
        side = -side;
        game.engine.input().PointerMove(leaves + Vec2{side, 0});
        game.engine.Frame(frame);
    }
    state.counters["raking"] = GameObject::FindInScenes("Canvas/Tools/Rake")
                                   ->GetComponent<ItemDrag>()
                                   ->GetCurrentTarget() != nullptr;
}
BENCHMARK(BM_GardenFrameRakingWithHint)->Unit(benchmark::kMicrosecond);

} // namespace
