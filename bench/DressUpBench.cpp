// The dress-up on the game's content: the scene change into "04_DressUp" from the home screen
// (its four pickers built, the character made and dressed, the first frame), and one picker of
// 32 items built on its own.
#include "HomeScreen.h"

#include "dressup/DataHolder.h"
#include "dressup/PopUpSelectItem.h"

#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/ui/Picture.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

void BM_DressUpFromHome(benchmark::State& state) {
    HomeScreen game;
    for (auto _ : state) {
        game.Change("04_DressUp");
        state.PauseTiming();
        game.Change("02_HomeScreen");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DressUpFromHome)->Unit(benchmark::kMillisecond);

// The real picker and button templates, with a list of 32 hats; timed from the picker's
// creation to its buttons built and itself hidden.
void BM_PickerOf32Items(benchmark::State& state) {
    HomeScreen game;
    game.Change("04_DressUp");
    DataHolder items;
    items.SetName("Hats");
    for (int i = 0; i < 32; ++i)
        items.items.push_back({platform::Resources::Load<platform::Picture>(
                                   "Pictures/Outfit/Hats/Hat_" + std::to_string(i % 8)),
                               i % 4 == 3 ? StateOfItemEnum::Video : StateOfItemEnum::Normal});
    auto& picker = *platform::Resources::Load<platform::Template>("Templates/DressUp/ItemPicker");
    platform::GameObject& holder = *platform::GameObject::Create("Holder");
    holder.SetActive(false);
    for (auto _ : state) {
        state.PauseTiming();
        platform::GameObject* copy = platform::Instantiate(picker, &holder);
        copy->GetComponent<PopUpSelectItem>()->dataHolder = &items;
        state.ResumeTiming();
        holder.SetActive(true);
        state.PauseTiming();
        if (copy->activeSelf() ||
            copy->GetComponent<PopUpSelectItem>()->contentHolder->childCount() != 32)
            throw std::runtime_error("the picker was not built");
        holder.SetActive(false);
        platform::Object::Destroy(copy);
        game.engine.Frame(HomeScreen::frame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickerOf32Items)->Unit(benchmark::kMicrosecond);

} // namespace
