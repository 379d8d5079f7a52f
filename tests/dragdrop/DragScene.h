// A canvas with a draggable "Item" and drop targets given as content, a camera that shows it,
// and a pointer that steps one frame of one fixed step (0.02 s) per event. Canvas units are
// screen pixels, measured from the canvas centre.
#pragma once

#include "dragdrop/ItemDrag.h"
#include "game/GameTypes.h"

#include "platform/input/InputSystem.h"
#include "support/GameStatics.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

class DragScene {
public:
    static constexpr double fixedStep = 0.02;

    // `itemFields` are lines of the item's ItemDrag (each "key: value"); `objects` are more
    // children of the canvas, such as targets. In a row, the item is the first of two children
    // of "Canvas/Row", a row layout of 300 x 100 around (-600, 0).
    DragScene(const std::string& itemFields, const std::string& objects,
              const std::string& itemChildren = "", bool inRow = false) {
        RegisterGameTypes(engine->types);
        engine.LoadScene("Drag", "version: 1\n"
                                 "objects:\n"
                                 "  - name: Main Camera\n"
                                 "    transform: {position: [0, 0, -10]}\n"
                                 "    components: [{type: Camera}]\n"
                                 "  - name: Canvas\n"
                                 "    components: [{type: Canvas}, {type: CanvasScaler}, "
                                 "{type: GraphicRaycaster}]\n"
                                 "    children:\n" +
                                     (inRow ? Row(Item(itemFields, itemChildren, "          "))
                                            : Item(itemFields, itemChildren)) +
                                     objects);
        item = platform::GameObject::FindInScenes(inRow ? "Canvas/Row/Item" : "Canvas/Item", true)
                   ->GetComponent<ItemDrag>();
        Step(2);
    }

    // A draggable item of 100 x 100 at (-600, 0) with a progress bar "Bar", empty.
    static std::string Item(const std::string& fields, const std::string& children,
                            const std::string& indent = "      ") {
        std::string text = indent + "- name: Item\n" + indent +
                           "  rect: {size: [100, 100], pos: [-600, 0]}\n" + indent +
                           "  components:\n" + indent + "    - {type: Image}\n" + indent +
                           "    - {type: Rigidbody2D, bodyType: Kinematic}\n" + indent +
                           "    - {type: BoxCollider2D, isTrigger: true, size: [100, 100]}\n" +
                           indent + "    - type: ItemDrag\n";
        for (size_t start = 0; start < fields.size();) {
            size_t end = fields.find('\n', start);
            if (end == std::string::npos) end = fields.size();
            text += indent + "      " + fields.substr(start, end - start) + "\n";
            start = end + 1;
        }
        return text + indent + "  children:\n" + indent +
               "    - {name: Bar, rect: {size: [100, 10]}, components: [{type: Image, "
               "raycastTarget: false, fillAmount: 0}]}\n" +
               children;
    }

    static std::string Row(const std::string& item) {
        return "      - name: Row\n"
               "        rect: {size: [300, 100], pos: [-600, 0]}\n"
               "        components: [{type: HorizontalLayoutGroup}]\n"
               "        children:\n" +
               item + "          - {name: Other, rect: {size: [100, 100]}}\n";
    }

    // A 200 x 200 target with the condition's content and a hidden "Indicator".
    static std::string Target(const std::string& name, int x, int y, const std::string& condition,
                              bool withIndicator = true) {
        return "      - name: " + name + "\n        rect: {size: [200, 200], pos: [" +
               std::to_string(x) + ", " + std::to_string(y) +
               "]}\n"
               "        components:\n"
               "          - {type: BoxCollider2D, isTrigger: true, size: [200, 200]}\n" +
               (condition.empty() ? "" : "          - " + condition + "\n") +
               (withIndicator ? "        children: [{name: Indicator, active: false}]\n" : "");
    }

    // Screen pixels of a canvas point.
    static platform::Vec2 Screen(platform::Vec2 canvas) {
        return canvas + platform::Vec2{960, 540};
    }
    static constexpr platform::Vec2 home{-600, 0};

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
