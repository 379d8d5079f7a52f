// Makes a UI item draggable and lets it work its drop targets: once on entering, every fixed
// step while it stays, or every fixed step while it is rubbed. When enough counted targets are
// done the item finishes: no more contacts, a check mark, a move onto its target or home, and
// after a wait its done event.
#pragma once

#include "dragdrop/TargetConditionBase.h"

#include "platform/content/SceneEvent.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/PointerEventData.h"
#include "platform/math/Vec3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

#include <vector>

class ItemDrag : public platform::Behaviour,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
public:
    static constexpr platform::Vec3 notRecorded{2000, 2000, 2000};

    bool isDraggable = true;
    // Swap item when dragging: only when both are set.
    platform::Ref<platform::GameObject> ItemIdle;
    platform::Ref<platform::GameObject> ItemDragged;
    // Item Progress
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::GameObject> checkMark;
    // Targets: each carries a target condition and a child "Indicator".
    int targetsToBeDone = 0;
    std::vector<platform::Ref<platform::Collider2D>> targets;
    // Drag behaviour
    platform::Ref<platform::GameObject> topLimitTransform;
    platform::Ref<platform::GameObject> botLimitTransform;
    platform::Ref<platform::GameObject> leftLimitTransform;
    platform::Ref<platform::GameObject> rightLimitTransform;
    bool lepring = false;
    float lerpingSpeed = 0;
    bool goToTargetsPosition = false;
    bool backToStartPosition = false;
    bool reparentWhenDragging = false;
    // Lock Axes
    bool lockHorizontalMovement = false;
    bool lockVerticalMovement = false;
    // Item events
    float waitBeforeItemDone = 0;
    platform::SceneEvent OnItemDone;
    platform::SceneEvent beginDragEvent;
    platform::SceneEvent endDragEvent;

    platform::Ref<platform::GameObject> startParent;
    platform::Vec3 startPos = notRecorded;
    platform::Vec3 targetMovePosition;
    bool onTargetPlace = false;
    bool itemDoneCalled = false;
    bool itemFinished = false;
    bool isDragging = false;
    int startSiblingIndex = 0;
    platform::Vec3 lastFramePointerPos;
    platform::Vec3 currentPointerPos;
    platform::Ref<TargetConditionBase> currentTarget;
    int currentTargetIndex = 0;
    int targetsDone = 0;
    platform::RoutineHandle lastRoutine;
    float periodOfTime = 0;
    float ammount = 0;
    // The input system's own event of the last drag begin, which lives as long as the engine.
    platform::PointerEventData* currentEventData = nullptr;

    void Initialize();
    void CallEndDrag();
    void ItemDone();
    void BackToStartPosition();
    int GetCurrentTargetIndex() const { return currentTargetIndex; }
    TargetConditionBase* GetCurrentTarget() const { return currentTarget.Get(); }
    void DecreseTargetsToBeDone();
    void ItemReset();
    void ResetTargets();

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

    static void Describe(platform::TypeInfo& type);

protected:
    platform::Routine Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    void EndDrag();
    void ShowIndicators(bool shown);
    static void ShowIndicator(platform::GameObject& target, bool shown);
    void SwapLooks(bool dragged);
    void RecordStart();
    void SetTakesPartInContacts(bool on);
    void TargetDone();
    void Disconnect();
    void ProgressStep(const TargetConditionBase& target);
    platform::Routine StayRoutine(platform::Ref<TargetConditionBase> target);
    platform::Routine RubRoutine(platform::Ref<TargetConditionBase> target);
    platform::Routine FillUpRoutine(float goal);
    platform::Routine MoveRoutine(platform::Vec3 localTarget);
    platform::Routine ItemDoneRoutine();

    platform::ListenerId targetDoneListener = 0;
    platform::RoutineHandle itemDoneRoutine;
    platform::RoutineHandle moveRoutine;
};
