// A carousel over a scroll view: one row or column of equal cells, one cell shown; at rest the
// list slides to the nearest item, the item in focus is drawn larger, and two buttons step.
#pragma once

#include "core/SceneEventTypes.h"

#include "platform/math/Vec3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <vector>

namespace platform {
class GridLayoutGroup;
class ScrollRect;
} // namespace platform

class ScrollRectSnapController : public platform::Behaviour {
public:
    SceneEventInt characterInFocus;
    std::vector<float> snapPositions;
    float cellSizeX = 0;
    float cellSizeY = 0;
    float spacing = 0;
    float currentCharCheckTemp = 0;
    platform::Vec3 newLerpPosition{};
    bool lerping = false;
    float lerpingSpeed = 0.2f;
    bool holdingRect = false;
    float focusedElementScale = 1;
    float unfocusedElementsScale = 0.7f;
    std::vector<platform::Ref<platform::GameObject>> listOfCharacters;
    bool horizontalList = true;
    platform::Ref<platform::GameObject> backwardButton;
    platform::Ref<platform::GameObject> forwardButton;
    bool buttonPressed = false;
    int currentCharacter = 0;

    void Initialize();
    void BackwardButtonPressed();
    void ForwardButtonPressed();
    void SetLerpPositionToClosestSnapPoint();
    void SetCurrentCharacter();
    void SetButtonActive(platform::GameObject* button);
    void SetButtonInactive(platform::GameObject* button);
    platform::Routine ButtonPressed();

    static void Describe(platform::TypeInfo& type);

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The content's position along the scroll axis.
    float Along() const;
    // On the resting position of the nearest item.
    bool AtRest() const;
    // The first snap window holding the content's position; past either end, that end's.
    // Only with snap points.
    int WindowIndex() const;
    // The item index of a snap point: a column counts its points from the other end.
    int ItemOf(int point) const;
    // The content position along the axis at which an item rests.
    float RestingPosition(int item) const;
    void Step(int by);
    void ScaleNeighbours();
    void UpdateButtons();
    void SetButton(platform::GameObject* button, bool active);

    bool running = false;
    // The item in focus has been announced since the list was last held or glided.
    bool settled = false;
    platform::ScrollRect* scroll = nullptr;
};
