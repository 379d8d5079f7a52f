/*
 * Scrolls a list by whole items while an arrow is held. ScrollUp and ScrollDown cancel any running
 * repetition, move once immediately, then repeat until StopScrolling is called. Move does the
 * arithmetic, with ItemStep as its unit, and relies on the scroll view that Awake found.
 */
#include "core/ScrollNavButtons.h"

#include "core/SceneLookup.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>
#include <cmath>

void ScrollNavButtons::Awake() {
    platform::GameObject* parent = gameObject()->parent();
    scrollRect = &SceneLookup::Required(
        parent ? parent->GetComponentInChildren<platform::ScrollRect>(true) : nullptr,
        "a scroll view beside the arrows");
    scrollAnimator = gameObject()->GetComponentInParent<platform::Animator>();
}

void ScrollNavButtons::ToggleInOut() {
    scrollAnimator->SetBool("IsOpen", !scrollAnimator->GetBool("IsOpen"));
}

void ScrollNavButtons::ScrollUp() {
    StopScrolling();
    scrollUpInv();
    // The interval is the reciprocal of the speed: 4 items a second repeats every 0.25 s. A speed
    // of 0 or less leaves the single step.
    if (scrollSpeed > 0)
        InvokeRepeating<&ScrollNavButtons::scrollUpInv>(1 / scrollSpeed, 1 / scrollSpeed);
}

void ScrollNavButtons::ScrollDown() {
    StopScrolling();
    scrollDownInv();
    if (scrollSpeed > 0)
        InvokeRepeating<&ScrollNavButtons::scrollDownInv>(1 / scrollSpeed, 1 / scrollSpeed);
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

// One press moves the list by one whole item, landing on an item's top edge, so a child sees
// the next item come fully into view; the ends stop it.
void ScrollNavButtons::Move(float direction) {
    const float length = scrollRect->verticalScrollLength();
    const float step = ItemStep();
    // Nothing to scroll or no item to measure; both values are divisors below.
    if (length <= 0 || step <= 0) return;
    // The normalized position is 1 at the top and 0 at the bottom, hence the flip.
    const float fromTop = (1 - scrollRect->verticalNormalizedPosition()) * length;
    // With step 100, length 250 and fromTop 130, scrolling down gives (1 + 1) * 100 = 200, so
    // position 0.2; the next press reaches 300, clamped to 250.
    const float target = std::clamp((std::round(fromTop / step) - direction) * step, 0.0f, length);
    scrollRect->SetVerticalNormalizedPosition(1 - target / length);
}

float ScrollNavButtons::ItemStep() const {
    const platform::GameObject* list = scrollRect->content.Get();
    if (!list) return 0;
    const auto* layout = list->GetComponent<platform::LinearLayoutGroup>();
    // The first active child with a rect stands for all, so items need equal heights.
    for (const auto& child : list->children())
        if (child->activeSelf() && child->rect())
            return child->rect()->sizeDelta.y + (layout ? layout->spacing : 0);
    return 0;
}

void ScrollNavButtons::Describe(platform::TypeInfo& type) {
    type.Field("scrollSpeed", &ScrollNavButtons::scrollSpeed);
    type.Operation("ToggleInOut", &ScrollNavButtons::ToggleInOut);
    type.Operation("ScrollUp", &ScrollNavButtons::ScrollUp);
    type.Operation("ScrollDown", &ScrollNavButtons::ScrollDown);
    type.Operation("StopScrolling", &ScrollNavButtons::StopScrolling);
}
