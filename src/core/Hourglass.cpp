/*
 * Turns the time left into two complementary fill amounts, one per bulb.
 */
#include "core/Hourglass.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/Image.h"

#include <algorithm>

void Hourglass::Show(float left, float total) {
    // With 15 of 60 seconds left, the top gets 0.25, the bottom 0.75.
    float fraction = total > 0 ? std::clamp(left / total, 0.0f, 1.0f) : 0.0f;
    if (sandTop) sandTop->SetFillAmount(fraction);
    if (sandBottom) sandBottom->SetFillAmount(1 - fraction);
}

void Hourglass::Describe(platform::TypeInfo& type) {
    type.Field("sandTop", &Hourglass::sandTop);
    type.Field("sandBottom", &Hourglass::sandBottom);
}
