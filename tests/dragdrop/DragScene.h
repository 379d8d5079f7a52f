// A canvas with a draggable "Item" and drop targets given as content, a camera that shows it,
// and a pointer that steps one frame of one fixed step (0.02 s) per event. Canvas units are
// screen pixels, measured from the canvas centre.
#pragma once

#include "dragdrop/ItemDrag.h"
#include "game/GameTypes.h"

#include "core/GameStatics.h"
#include "platform/input/InputSystem.h"
#include "support/SceneBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class DragScene {
public:
    static constexpr double fixedStep = 0.02;
    static constexpr platform::Vec2 home{-600, 0};

    // `itemFields` set the item's ItemDrag; `objects` are more children of the canvas, such as
    // targets. In a row, the item is the first of two children of "Canvas/Row", a row layout of
    // 300 x 100 around (-600, 0).
    DragScene(const build::Map& itemFields, const std::vector<build::Object>& objects,
              const std::vector<build::Object>& itemChildren = {}, bool inRow = false) {
        RegisterGameTypes(engine->types);
        build::Object canvas("Canvas");
        canvas.Add(build::Component("Canvas"))
            .Add(build::Component("CanvasScaler"))
            .Add(build::Component("GraphicRaycaster"))
            .Add(inRow ? Row(Item(itemFields, itemChildren)) : Item(itemFields, itemChildren));
        for (const build::Object& object : objects)
            canvas.Add(object);
        build::Object camera("Main Camera", {{"transform", build::Map{{"position", {0, 0, -10}}}}});
        camera.Add(build::Component("Camera"));
        engine.LoadScene("Drag", build::SceneFile({camera, canvas}));
        item = platform::GameObject::FindInScenes(inRow ? "Canvas/Row/Item" : "Canvas/Item", true)
                   ->GetComponent<ItemDrag>();
        Step(2);
    }

    // A draggable item of 100 x 100 at (-600, 0) with a progress bar "Bar", empty.
    static build::Object Item(const build::Map& fields,
                              const std::vector<build::Object>& children) {
        build::Object item("Item", {{"rect", build::Map{{"size", {100, 100}}, {"pos", home}}}});
        item.Add(build::Component("Image"))
            .Add(build::Component("Rigidbody2D", {{"bodyType", "Kinematic"}}))
            .Add(build::Component("BoxCollider2D", {{"isTrigger", true}, {"size", {100, 100}}}))
            .Add(build::Component("ItemDrag", fields))
            .Add(
                build::Object("Bar", {{"rect", build::Map{{"size", {100, 10}}}}})
                    .Add(build::Component("Image", {{"raycastTarget", false}, {"fillAmount", 0}})));
        for (const build::Object& child : children)
            item.Add(child);
        return item;
    }

    static build::Object Row(const build::Object& item) {
        build::Object row("Row", {{"rect", build::Map{{"size", {300, 100}}, {"pos", home}}}});
        return row.Add(build::Component("HorizontalLayoutGroup"))
            .Add(item)
            .Add(build::Object("Other", {{"rect", build::Map{{"size", {100, 100}}}}}));
    }

    // A 200 x 200 target with the condition, if any, and a hidden "Indicator".
    static build::Object Target(const std::string& name, platform::Vec2 at,
                                const std::optional<build::Component>& condition,
                                bool withIndicator = true) {
        build::Object target(name, {{"rect", build::Map{{"size", {200, 200}}, {"pos", at}}}});
        target.Add(build::Component("BoxCollider2D", {{"isTrigger", true}, {"size", {200, 200}}}));
        if (condition) target.Add(*condition);
        if (withIndicator) target.Add(build::Object("Indicator", {{"active", false}}));
        return target;
    }

    // Screen pixels of a canvas point.
    static platform::Vec2 Screen(platform::Vec2 canvas) {
        return canvas + platform::Vec2{960, 540};
    }

    void Step(int frames = 1) { engine.Step(frames, fixedStep); }
    void Press(platform::Vec2 canvas) { Feed(&platform::InputSystem::PointerDown, canvas); }
    void MoveTo(platform::Vec2 canvas) { Feed(&platform::InputSystem::PointerMove, canvas); }
    void Release(platform::Vec2 canvas) { Feed(&platform::InputSystem::PointerUp, canvas); }
    // Picks the item up where it is and takes it to that canvas point, still pressed.
    void DragTo(platform::Vec2 canvas) {
        Press(ItemAt());
        MoveTo(canvas);
    }
    // Moves the pointer back and forth by that many pixels, one move per frame.
    void Wiggle(int frames, float pixels) {
        platform::Vec2 at = pointer;
        for (int i = 0; i < frames; ++i)
            MoveTo(at + platform::Vec2{i % 2 == 0 ? pixels : 0, 0});
    }

    platform::GameObject* Object(const std::string& path) {
        return platform::GameObject::FindInScenes(path, true);
    }
    template <class T>
    T* Get(const std::string& path) {
        return Object(path)->GetComponent<T>();
    }
    // The item's place on the canvas, in canvas units.
    platform::Vec2 ItemAt() {
        platform::GameObject* canvas = Object("Canvas");
        return canvas->InverseTransformPoint(item->gameObject()->position()).xy();
    }
    bool Shown(const std::string& path) {
        platform::GameObject* object = Object(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeSelf();
    }

    GameStatics statics;
    TestEngine engine;
    ItemDrag* item = nullptr;

private:
    void Feed(void (platform::InputSystem::*event)(platform::Vec2), platform::Vec2 canvas) {
        pointer = canvas;
        (engine->input().*event)(Screen(canvas));
        Step();
    }

    platform::Vec2 pointer;
};
