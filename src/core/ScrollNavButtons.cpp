/*
 * Moves a vertical scroll view step by step while a repeating call runs. ScrollUp and ScrollDown
 * each take one step at once and then repeat it through their own Inv method until StopScrolling
 * cancels both; the steps meet in Move.
 */
#include "core/ScrollNavButtons.h"

#include "core/SceneLookup.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

void ScrollNavButtons::Awake() {
    platform::GameObject* parent = gameObject()->parent();
    // The list is searched for from the parent down, since it lies beside this object and not
    // below it; without a parent or a list this throws.
    scrollRect = &SceneLookup::Required(
        parent ? parent->GetComponentInChildren<platform::ScrollRect>(true) : nullptr,
        "a scroll view beside the arrows");
    scrollAnimator = gameObject()->GetComponentInParent<platform::Animator>();
}

void ScrollNavButtons::ToggleInOut() {
    scrollAnimator->SetBool("IsOpen", !scrollAnimator->GetBool("IsOpen"));
}

void ScrollNavButtons::ScrollUp() {
    CancelInvoke<&ScrollNavButtons::scrollUpInv>();
    // The frame time at the press becomes the interval, so steps come about once a frame.
    float every = platform::Time::deltaTime();
    scrollUpInv();
    InvokeRepeating<&ScrollNavButtons::scrollUpInv>(every, every);
}

void ScrollNavButtons::ScrollDown() {
    // Only this direction is cancelled; if the other is still running, their steps offset each
    // other.
    CancelInvoke<&ScrollNavButtons::scrollDownInv>();
    float every = platform::Time::deltaTime();
    scrollDownInv();
    InvokeRepeating<&ScrollNavButtons::scrollDownInv>(every, every);
}

void ScrollNavButtons::StopScrolling() {
    CancelInvoke<&ScrollNavButtons::scrollUpInv>();
    CancelInvoke<&ScrollNavButtons::scrollDownInv>();
}

void ScrollNavButtons::scrollUpInv() {
    Move(1);
    platform::Log::Info("ScrollUp");
}

void ScrollNavButtons::scrollDownInv() {
    Move(-1);
    platform::Log::Info("ScrollDown");
}

void ScrollNavButtons::Move(float direction) {
    // With scrollSpeed 1 and frames of 0.02 s a step is 0.02, so 50 steps, about a second, cover a
    // range of 1.
    scrollRect->SetVerticalNormalizedPosition(scrollRect->verticalNormalizedPosition() +
                                              direction * platform::Time::deltaTime() *
                                                  scrollSpeed);
}

void ScrollNavButtons::Describe(platform::TypeInfo& type) {
    type.Field("scrollSpeed", &ScrollNavButtons::scrollSpeed);
    type.Operation("ToggleInOut", &ScrollNavButtons::ToggleInOut);
    type.Operation("ScrollUp", &ScrollNavButtons::ScrollUp);
    type.Operation("ScrollDown", &ScrollNavButtons::ScrollDown);
    type.Operation("StopScrolling", &ScrollNavButtons::StopScrolling);
}
