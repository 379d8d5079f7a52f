// UI built in code for tests: reference-size canvases whose units are screen pixels at the
// default screen size, widgets placed by their lower-left corner, and a pointer that steps a
// frame per event.
#pragma once

#include "platform/input/GraphicRaycaster.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

#include <string>

class UiScene {
public:
    explicit UiScene(TestEngine& engine) : engine(engine) {}

    platform::GameObject* Canvas(const std::string& name, int sortingOrder = 0,
                                 platform::GameObject* parent = nullptr) {
        platform::GameObject* object = platform::GameObject::Create(name, parent);
        auto* canvas = object->AddComponent<platform::Canvas>();
        canvas->sortingOrder = sortingOrder;
        object->AddComponent<platform::CanvasScaler>();
        object->AddComponent<platform::GraphicRaycaster>();
        return object;
    }

    // A widget covering [min, max] of its parent's rectangle, measured from the lower left.
    template <class W = platform::Image>
    W* Widget(const std::string& name, platform::GameObject* parent, platform::Vec2 min,
              platform::Vec2 max) {
        platform::GameObject* object = platform::GameObject::Create(name, parent);
        Place(*object, min, max);
        return object->AddComponent<W>();
    }

    static void Place(platform::GameObject& object, platform::Vec2 min, platform::Vec2 max) {
        platform::RectTransform& rect = object.AddRect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = min;
        rect.sizeDelta = max - min;
    }

    void Press(platform::Vec2 at) {
        engine->input().PointerDown(at);
        engine.Step();
    }
    void MoveTo(platform::Vec2 at) {
        engine->input().PointerMove(at);
        engine.Step();
    }
    void Release(platform::Vec2 at) {
        engine->input().PointerUp(at);
        engine.Step();
    }
    void Tap(platform::Vec2 at) {
        Press(at);
        Release(at);
    }

    // The name of the top-most widget at the screen point, or "" for none.
    static std::string TopAt(platform::Vec2 at) {
        auto hits = platform::GraphicRaycaster::RaycastAll(at);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }

private:
    TestEngine& engine;
};
