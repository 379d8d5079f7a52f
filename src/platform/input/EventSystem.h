// A scene's settings for pointer events and the interface's selected object. Pointer events
// reach their handlers without one too, with the default drag threshold and no selection.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

namespace platform {

class EventSystem : public Behaviour {
public:
    static constexpr int defaultDragThreshold = 10;

    // How far, in screen pixels, a press must move before it becomes a drag.
    int pixelDragThreshold = defaultDragThreshold;

    // The engine's most recently enabled one, or null.
    static EventSystem* current(const Engine& engine);
    // The same in the current engine, for the game's code.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected = object; }

    static void Describe(TypeInfo& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> selected;
};

} // namespace platform
