// Cost of one tap (pointer down and up) through over 2 000 UI elements on 3 canvases: the hit
// tests of every canvas and the delivery to a button. Frames around it are measured apart, as
// their layout pass runs whether or not the pointer moves.
#include "platform/Engine.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr int canvases = 3;
constexpr int panelsPerCanvas = 21;
constexpr int tilesPerPanel = 32;
const Vec2 tapPoint{965, 545};

GameObject* Box(const char* name, GameObject* parent, Vec2 min, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform& rect = object->AddRect();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = min;
    rect.sizeDelta = size;
    object->AddComponent<Image>();
    return object;
}

// Panels of tiles spread over each canvas; the button on the top canvas is under the tap.
int BuildScreens(int& clicks) {
    int elements = 0;
    for (int c = 0; c < canvases; ++c) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>()->sortingOrder = c;
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
        for (int p = 0; p < panelsPerCanvas; ++p) {
            Vec2 corner{static_cast<float>(p % 5) * 380 + 10, static_cast<float>(p / 5) * 260 + 10};
            GameObject* panel = Box("Panel", canvas, corner, {360, 240});
            ++elements;
            for (int t = 0; t < tilesPerPanel; ++t) {
                Vec2 at{static_cast<float>(t % 8) * 44 + 4, static_cast<float>(t / 8) * 58 + 4};
                Box("Tile", panel, at, {40, 54});
                ++elements;
            }
        }
    }
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->sortingOrder = canvases;
    top->AddComponent<CanvasScaler>();
    top->AddComponent<GraphicRaycaster>();
    GameObject* button = Box("Button", top, {900, 500}, {120, 120});
    button->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    return elements + 1;
}

void BM_TapThroughCanvases(benchmark::State& state) {
    Engine engine;
    int clicks = 0;
    int elements = BuildScreens(clicks);
    engine.Frame(1.0 / 60.0);
    InputSystem& input = engine.input();
    for (auto _ : state) {
        input.PointerDown(tapPoint);
        input.TakeEvents();
        input.DeliverPointerEvents();
        input.PointerUp(tapPoint);
        input.TakeEvents();
        input.DeliverPointerEvents();
    }
    state.counters["elements"] = elements;
    state.counters["hits"] = static_cast<double>(GraphicRaycaster::RaycastAll(tapPoint).size());
    if (clicks != state.iterations()) state.SkipWithError("a tap did not click the button");
}
BENCHMARK(BM_TapThroughCanvases)->Unit(benchmark::kMicrosecond);

// Two whole frames, with a tap (argument 1) or without (0).
void BM_TwoFrames(benchmark::State& state) {
    Engine engine;
    int clicks = 0;
    BuildScreens(clicks);
    engine.Frame(1.0 / 60.0);
    InputSystem& input = engine.input();
    bool tap = state.range(0) != 0;
    for (auto _ : state) {
        if (tap) input.PointerDown(tapPoint);
        engine.Frame(1.0 / 60.0);
        if (tap) input.PointerUp(tapPoint);
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_TwoFrames)->ArgName("tap")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
