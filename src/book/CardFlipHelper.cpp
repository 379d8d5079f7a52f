/*
 * Compares the cell's x position with the borders on every update, and calls the animator only
 * when the side has to change.
 */
#include "book/CardFlipHelper.h"

#include "core/SceneLookup.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"

void CardFlipHelper::Update() {
    float x = gameObject()->position().x;
    // With borders 2 and 1, a card at x = 1.5 keeps its side: a front turns away only beyond 2, a
    // back turns round only inside 1.
    if (showFront && (x > borderHide || x < -borderHide))
        Show(false);
    else if (!showFront && -borderShow < x && x < borderShow)
        Show(true);
}

void CardFlipHelper::Show(bool front) {
    SceneLookup::Required(gameObject()->GetComponentInChildren<platform::Animator>(),
                          "the card's animator")
        .SetBool("ShowFront", front);
    showFront = front;
}

void CardFlipHelper::Describe(platform::TypeInfo& type) {
    type.Field("showFront", &CardFlipHelper::showFront);
    type.Field("borderHide", &CardFlipHelper::borderHide);
    type.Field("borderShow", &CardFlipHelper::borderShow);
}
