/*
 * Turns pointer drags and trigger contacts into steps of work on one target at a time, and
 * finishes the item when the count is reached. A contact makes its target current, listens for its
 * done event and, depending on the target's trigger kind, works it once or from a routine run each
 * fixed step. The done event comes back through TargetDone, which counts it, disconnects and may
 * call ItemDone. The start place must be recorded before the item can be sent home, because drags
 * and finishing may change its parent and position.
 */
#include "dragdrop/ItemDrag.h"

#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"
#include "dragdrop/TargetCondition_RightAmountOfTime.h"

#include "platform/content/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Screen.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr float rubThreshold = 0.5f; // squared reference pixels between two fixed steps
// About fifty fixed steps take the bar from empty to full.
constexpr float fillUpStep = 0.02f;

float SquaredDistance(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace

Routine ItemDrag::Start() {
    // Layouts have placed the item by the next frame.
    co_await NextFrame();
    Initialize();
}

// Takes the item's present place as its home and clears the count. A top limit set beforehand is
// kept; if none is found by name either, OnDrag leaves that side open.
void ItemDrag::Initialize() {
    RecordStart();
    targetsDone = 0;
    if (topLimitTransform) return;
    topLimitTransform = GameObject::FindInScenes("TopLimit");
    if (!topLimitTransform) Log::Warning("There is no 'TopLimit' game object on the scene!");
}

// The position is local to the parent, so the two are recorded together and only make sense
// together.
void ItemDrag::RecordStart() {
    startPos = gameObject()->localPosition;
    startParent = gameObject()->parent();
    startSiblingIndex = gameObject()->GetSiblingIndex();
}

void ItemDrag::OnBeginDrag(PointerEventData& data) {
    // Stored even when the drag is refused below, so CallEndDrag can still detach this press from
    // the item.
    currentEventData = &data;
    if (!isDraggable || itemFinished) return;
    // Picked up again on its way home: it stays under the finger.
    CancelInvoke<&ItemDrag::BackToStartPosition>();
    // A move still running would keep pulling the item away from the pointer.
    StopRoutine(moveRoutine);
    isDragging = true;
    if (reparentWhenDragging) {
        Ref<GameObject> canvas = GameObject::FindInScenes("Canvas");
        gameObject()->SetParent(&*canvas, true);
        // Drawn above everything else on the canvas.
        gameObject()->SetAsLastSibling();
    }
    // The first rub step measures from here, not from where an earlier drag ended.
    lastFramePointerPos = Input::mousePosition();
    ShowIndicators(true);
    SwapLooks(true);
    beginDragEvent.Invoke();
}

void ItemDrag::OnDrag(PointerEventData& data) {
    if (!isDraggable || itemFinished || !isDragging) return;
    Ref<Camera> camera = Camera::main();
    Vec3 pointer = camera->ScreenToWorldPoint({data.position.x, data.position.y, 0});
    Vec3 here = gameObject()->position();
    // Depth 90 is the canvas plane: the camera at -10, the canvas 100 in front of it.
    targetMovePosition = {pointer.x, pointer.y, 90};
    // A locked axis keeps its present value, but the limits below still apply to it.
    if (lockHorizontalMovement) targetMovePosition.x = here.x;
    if (lockVerticalMovement) targetMovePosition.y = here.y;
    // Limits are compared in world space. With top at 3 and bottom at -2, a pointer at 5 gives 3.
    // Should two opposite limits contradict each other, the later test wins: bottom over top,
    // right over left.
    if (topLimitTransform)
        targetMovePosition.y = std::min(targetMovePosition.y, topLimitTransform->position().y);
    if (botLimitTransform)
        targetMovePosition.y = std::max(targetMovePosition.y, botLimitTransform->position().y);
    if (leftLimitTransform)
        targetMovePosition.x = std::max(targetMovePosition.x, leftLimitTransform->position().x);
    if (rightLimitTransform)
        targetMovePosition.x = std::min(targetMovePosition.x, rightLimitTransform->position().x);
    if (lepring) {
        // The share of the remaining way covered per drag event: speed 30 with a 0.02 s step gives
        // 30 * 0.02 / 1.5 = 0.4. At speed 0 the item stays put, and from 75 on it reaches the
        // pointer at once.
        float factor = std::clamp(lerpingSpeed * Time::fixedDeltaTime() / 1.5f, 0.0f, 1.0f);
        gameObject()->SetPosition(Vec3::Lerp(here, targetMovePosition, factor));
    } else {
        gameObject()->SetPosition(targetMovePosition);
    }
}

void ItemDrag::OnEndDrag(PointerEventData&) {
    EndDrag();
}

void ItemDrag::CallEndDrag() {
    EndDrag();
    // The platform then sends this press no further drag events; a later press that drags
    // something else is left alone.
    if (currentEventData && currentEventData->pointerDrag == gameObject())
        currentEventData->pointerDrag = nullptr;
}

// Reached from the platform's event and from CallEndDrag. A finished item stops here without going
// home or firing endDragEvent, since ItemDone has already settled where it goes. The dragged look
// is kept until MoveRoutine arrives.
void ItemDrag::EndDrag() {
    isDragging = false;
    if (itemFinished) return;
    if (backToStartPosition) {
        // Ending twice for one drag leaves a single return pending.
        CancelInvoke<&ItemDrag::BackToStartPosition>();
        Invoke<&ItemDrag::BackToStartPosition>(0.05f);
    }
    ShowIndicators(false);
    endDragEvent.Invoke();
}

// Showing skips targets whose collider is off, as a finished one may leave it; hiding reaches them
// too.
void ItemDrag::ShowIndicators(bool shown) {
    for (auto& target : targets)
        if (target && (!shown || target->enabled())) ShowIndicator(*target->gameObject(), shown);
}

void ItemDrag::ShowIndicator(GameObject& target, bool shown) {
    if (GameObject* indicator = target.Find("Indicator"))
        indicator->SetActive(shown);
    else
        Log::Warning("This target has no child named 'Indicator'... ");
}

void ItemDrag::SwapLooks(bool dragged) {
    if (!ItemIdle || !ItemDragged) return;
    ItemIdle->SetActive(!dragged);
    ItemDragged->SetActive(dragged);
}

void ItemDrag::OnTriggerEnter2D(Collider2D& other) {
    auto found = std::find(targets.begin(), targets.end(), &other);
    if (found == targets.end()) return;
    // Working one target at a time: the one touched before stops listening and working.
    Disconnect();
    // Outlives Disconnect, so ItemDone can still find the target touched last.
    currentTargetIndex = static_cast<int>(found - targets.begin());
    currentTarget = other.GetComponent<TargetConditionBase>();
    if (!currentTarget) {
        Log::Error("You are missing a TargetCondition component");
        return;
    }
    // Must come before any work, since a target can be done within its very first step.
    targetDoneListener =
        currentTarget->event_TargetDone.AddListener(*this, [this] { TargetDone(); });
    currentTarget->TargetEffects_Start();
    switch (currentTarget->effectTriggerEnum) {
    case EEffectTriggerEnum::OnRub:
    case EEffectTriggerEnum::OnTargetStay:
        // The routine of the target touched before was stopped on disconnecting from it.
        onTargetPlace = true;
        // The routine gets its own reference because currentTarget is cleared as soon as the
        // target is done, possibly in the middle of a step.
        lastRoutine = StartRoutine(currentTarget->effectTriggerEnum == EEffectTriggerEnum::OnRub
                                       ? RubRoutine(currentTarget)
                                       : StayRoutine(currentTarget));
        break;
    case EEffectTriggerEnum::OnTargetEnter:
        // A target with period 0 is done inside this call, which runs TargetDone and clears
        // currentTarget, so currentTarget must not be used after it.
        if (isDragging) currentTarget->TargetCondition(gameObject());
        // Whole-number division: a single target fills the bar, several leave it as it is.
        if (progressBar)
            StartRoutine(FillUpRoutine(static_cast<float>(1 / static_cast<int>(targets.size()))));
        break;
    default:
        Log::Info("EffectTriggerEnum type not handeled");
        break;
    }
}

void ItemDrag::OnTriggerExit2D(Collider2D& other) {
    if (targets.empty() || !currentTarget) return;
    // Ignores leaving a target that is no longer current. Touching entry 0, then entry 1, then
    // leaving entry 0 lets the work on entry 1 go on.
    if (currentTargetIndex >= static_cast<int>(targets.size()) ||
        targets[currentTargetIndex] != &other)
        return;
    // The listener is still attached here, so a condition that declares itself done on being left
    // is counted. Disconnect then finds no current target and returns.
    currentTarget->TargetEffects_Stop();
    Disconnect();
}

// Harmless to call again. The listener is removed before currentTarget is cleared, as the event is
// reached through it; the cleared flag ends a work loop at its next test.
void ItemDrag::Disconnect() {
    if (!currentTarget) return;
    currentTarget->event_TargetDone.RemoveListener(targetDoneListener);
    onTargetPlace = false;
    StopRoutine(lastRoutine);
    lastRoutine = {};
    currentTarget = nullptr;
}

Routine ItemDrag::StayRoutine(Ref<TargetConditionBase> target) {
    while (onTargetPlace) {
        if (isDragging) target->TargetCondition(gameObject());
        // The bar fills while the item rests on the target too.
        if (progressBar) ProgressStep(*target);
        // Conditions add one fixed step of time per call, so working at another pace would distort
        // their timers.
        co_await NextFixedStep();
    }
    co_await NextFrame();
}

Routine ItemDrag::RubRoutine(Ref<TargetConditionBase> target) {
    while (onTargetPlace) {
        currentPointerPos = Input::mousePosition();
        if (isDragging) {
            float pixel = Screen::ReferencePixel();
            // The threshold grows with the square of the reference pixel: at 2 it is 0.5 * 4 = 2,
            // a movement of about 1.41 pixels.
            if (SquaredDistance(lastFramePointerPos, currentPointerPos) >
                rubThreshold * pixel * pixel) {
                target->TargetCondition(gameObject());
                if (progressBar) ProgressStep(*target);
            }
            // Updated even after a step too short to count, so slow movement never adds up to a
            // rub: at reference pixel 1, 0.6 per step gives 0.36 and stays below 0.5.
            lastFramePointerPos = currentPointerPos;
        }
        co_await NextFixedStep();
    }
}

// A target without the period condition must carry the right-amount one, whose maxTime then serves
// as the period. With two targets of 2 s and a 0.02 s step, each step adds 0.02 / (2 * 2) = 0.005,
// so 100 steps on each fill the bar.
void ItemDrag::ProgressStep(const TargetConditionBase& target) {
    GameObject& object = *target.gameObject();
    if (auto* period = object.GetComponent<TargetCondition_FinishAfterPeriodOfTime>()) {
        periodOfTime = period->periodOfTime;
    } else {
        Ref<TargetCondition_RightAmountOfTime> judged =
            object.GetComponent<TargetCondition_RightAmountOfTime>();
        periodOfTime = judged->maxTime;
    }
    // Working every target for its full period, one after another, fills the bar once.
    ammount = Time::fixedDeltaTime() / (periodOfTime * static_cast<float>(targets.size()));
    progressBar->SetFillAmount(progressBar->fillAmount() + ammount);
}

// A goal of 0 ends at the first test and leaves the bar unchanged.
Routine ItemDrag::FillUpRoutine(float goal) {
    co_await EndOfFrame();
    while (goal > progressBar->fillAmount() && progressBar->fillAmount() < 1) {
        progressBar->SetFillAmount(progressBar->fillAmount() + fillUpStep);
        co_await NextFixedStep();
    }
}

void ItemDrag::TargetDone() {
    // When one target is enough, the others are no longer needed and all indicators go.
    if (targetsToBeDone == 1)
        ShowIndicators(false);
    else if (currentTarget)
        ShowIndicator(*currentTarget->gameObject(), false);
    // Read before Disconnect clears currentTarget. An uncounted target still ends its contact but
    // adds nothing.
    if (currentTarget && currentTarget->countTarget) ++targetsDone;
    Disconnect();
    // The flag blocks a second finish while the done event is pending. With targetsToBeDone at 0,
    // even an uncounted target finishes the item.
    if (targetsDone == targetsToBeDone && !itemDoneCalled) ItemDone();
}

void ItemDrag::ItemDone() {
    CancelInvoke<&ItemDrag::BackToStartPosition>();
    itemDoneCalled = true;
    // Contacts go off before the item moves, so the way home or onto the target cannot start work
    // on anything.
    SetTakesPartInContacts(false);
    itemFinished = true;
    isDraggable = false;
    if (checkMark) checkMark->SetActive(true);
    if (goToTargetsPosition) {
        // The index starts at 0, so an item finished from code before any contact settles on the
        // first entry.
        Collider2D* target = currentTargetIndex < static_cast<int>(targets.size())
                                 ? targets[currentTargetIndex].Get()
                                 : nullptr;
        // Finished from code without a target to settle on: it stays, and still reports.
        if (target) {
            // Reparenting comes first because the move runs in local coordinates, where zero is
            // the target's own origin.
            gameObject()->SetParent(target->gameObject(), true);
            StopRoutine(moveRoutine);
            moveRoutine = StartRoutine(MoveRoutine({0, 0, 0}));
        } else {
            Log::Warning(gameObject()->path() + " has no target to settle on");
        }
    } else if (backToStartPosition) {
        Invoke<&ItemDrag::BackToStartPosition>(0.06f);
    }
    // Another call during the wait starts it afresh, so the done event fires once.
    StopRoutine(itemDoneRoutine);
    itemDoneRoutine = StartRoutine(ItemDoneRoutine());
}

Routine ItemDrag::ItemDoneRoutine() {
    co_await Seconds(waitBeforeItemDone);
    OnItemDone.Invoke();
    // From here on, a reset item can finish again through TargetDone.
    itemDoneCalled = false;
}

void ItemDrag::SetTakesPartInContacts(bool on) {
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(on);
    if (auto* body = GetComponent<Rigidbody2D>()) body->simulated = on;
}

void ItemDrag::BackToStartPosition() {
    // The parent is restored first because startPos is local to it.
    if (reparentWhenDragging && startParent) {
        gameObject()->SetParent(startParent.Get(), true);
        gameObject()->SetSiblingIndex(startSiblingIndex);
    }
    // Under a row or column layout the layout places the item.
    if (startPos == notRecorded || gameObject()->GetComponentInParent<LinearLayoutGroup>()) return;
    StopRoutine(moveRoutine);
    // An inactive object is placed in one go instead of by a routine.
    if (gameObject()->activeInHierarchy())
        moveRoutine = StartRoutine(MoveRoutine(startPos));
    else
        gameObject()->localPosition = startPos;
}

Routine ItemDrag::MoveRoutine(Vec3 localTarget) {
    // With a 0.02 s step this is 0.02 * 30 / 1.5 = 0.4, leaving 60% of the distance each step; 100
    // units fall below 1 after ten steps.
    const float factor = std::clamp(Time::fixedDeltaTime() * 30 / 1.5f, 0.0f, 1.0f);
    while (true) {
        co_await NextFixedStep();
        GameObject& self = *gameObject();
        self.localPosition = Vec3::Lerp(self.localPosition, localTarget, factor);
        if ((self.localPosition - localTarget).Length() < 1) break;
    }
    SwapLooks(false);
    // The steps only approach the goal, so the last bit is closed here.
    gameObject()->localPosition = localTarget;
}

// Lowering the goal may complete the item: with 2 of 3 done, it becomes 2 of 2 and finishes at
// once.
void ItemDrag::DecreseTargetsToBeDone() {
    --targetsToBeDone;
    if (targetsToBeDone == targetsDone) ItemDone();
}

// The present place becomes the new home, so put the item back first if it should return to the
// old one. The check mark and the targets' own state are untouched; ResetTargets handles the
// latter.
void ItemDrag::ItemReset() {
    SetTakesPartInContacts(true);
    isDraggable = true;
    itemFinished = false;
    if (progressBar) progressBar->SetFillAmount(0);
    RecordStart();
    targetsDone = 0;
}

// Needs every entry to be set and to carry a condition.
void ItemDrag::ResetTargets() {
    for (auto& target : targets) {
        Ref<TargetConditionBase> condition = target->GetComponent<TargetConditionBase>();
        condition->TargetReset();
    }
}

// Each string matches its member's spelling exactly. Working state such as targetsDone, isDragging
// and startPos is not registered.
void ItemDrag::Describe(platform::TypeInfo& type) {
    type.Field("isDraggable", &ItemDrag::isDraggable);
    type.Field("ItemIdle", &ItemDrag::ItemIdle);
    type.Field("ItemDragged", &ItemDrag::ItemDragged);
    type.Field("progressBar", &ItemDrag::progressBar);
    type.Field("checkMark", &ItemDrag::checkMark);
    type.Field("targetsToBeDone", &ItemDrag::targetsToBeDone);
    type.Field("targets", &ItemDrag::targets);
    type.Field("topLimitTransform", &ItemDrag::topLimitTransform);
    type.Field("botLimitTransform", &ItemDrag::botLimitTransform);
    type.Field("leftLimitTransform", &ItemDrag::leftLimitTransform);
    type.Field("rightLimitTransform", &ItemDrag::rightLimitTransform);
    type.Field("lepring", &ItemDrag::lepring);
    type.Field("lerpingSpeed", &ItemDrag::lerpingSpeed);
    type.Field("goToTargetsPosition", &ItemDrag::goToTargetsPosition);
    type.Field("backToStartPosition", &ItemDrag::backToStartPosition);
    type.Field("reparentWhenDragging", &ItemDrag::reparentWhenDragging);
    type.Field("lockHorizontalMovement", &ItemDrag::lockHorizontalMovement);
    type.Field("lockVerticalMovement", &ItemDrag::lockVerticalMovement);
    type.Field("waitBeforeItemDone", &ItemDrag::waitBeforeItemDone);
    type.Field("OnItemDone", &ItemDrag::OnItemDone);
    type.Field("beginDragEvent", &ItemDrag::beginDragEvent);
    type.Field("endDragEvent", &ItemDrag::endDragEvent);
    type.Operation("Initialize", &ItemDrag::Initialize);
    type.Operation("CallEndDrag", &ItemDrag::CallEndDrag);
    type.Operation("ItemDone", &ItemDrag::ItemDone);
    type.Operation("BackToStartPosition", &ItemDrag::BackToStartPosition);
    type.Operation("DecreseTargetsToBeDone", &ItemDrag::DecreseTargetsToBeDone);
    type.Operation("ItemReset", &ItemDrag::ItemReset);
    type.Operation("ResetTargets", &ItemDrag::ResetTargets);
}
