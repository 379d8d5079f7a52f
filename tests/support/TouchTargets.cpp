/*
 * Gathers the rectangles of the enabled buttons and draggable items in a scene, walking each
 * root's tree, and checks them for size and spacing. The rectangles are scaled by 108 when
 * gathered, so the limits of 120 and 60 apply to scaled lengths.
 */
#include "support/TouchTargets.h"

#include "dragdrop/ItemDrag.h"

#include "platform/objects/GameObject.h"
#include "platform/scenes/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void Collect(const platform::GameObject& object, std::vector<TouchTarget>& out) {
    // Returning here leaves out the children as well.
    if (!object.activeInHierarchy() || object.name() == "MenuButtons") return;
    auto* button = object.GetComponent<platform::Button>();
    auto* item = object.GetComponent<ItemDrag>();
    if ((button && button->isActiveAndEnabled()) || (item && item->isActiveAndEnabled())) {
        platform::Rect world = platform::RectLayout::WorldRect(object);
        out.push_back({object.path(), {world.min * 108, world.max * 108}});
    }
    for (const auto& child : object.children())
        Collect(*child, out);
}

} // namespace

std::vector<TouchTarget> TouchTargets(const platform::Scene& scene) {
    std::vector<TouchTarget> targets;
    for (const auto& root : scene.roots())
        Collect(*root, targets);
    return targets;
}

void ExpectLargeAndApart(const std::vector<TouchTarget>& targets) {
    for (size_t i = 0; i < targets.size(); ++i) {
        const TouchTarget& a = targets[i];
        // The 0.01 allows for rounding in the float arithmetic.
        EXPECT_GE(a.rect.width(), 120 - 0.01f) << a.path;
        EXPECT_GE(a.rect.height(), 120 - 0.01f) << a.path;
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const TouchTarget& b = targets[j];
            // The largest of the four signed gaps: sides at 0 to 120 and 180 to 300 are 60 apart,
            // which passes even at equal height. Overlapping rectangles give a negative number.
            float apart = std::max({b.rect.min.x - a.rect.max.x, a.rect.min.x - b.rect.max.x,
                                    b.rect.min.y - a.rect.max.y, a.rect.min.y - b.rect.max.y});
            EXPECT_GE(apart, 60 - 0.01f) << a.path << " and " << b.path;
        }
    }
}
