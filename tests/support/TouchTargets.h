// What a child can touch on screen now, and the check that each is large enough and far enough
// from the others for a small finger.
#pragma once

#include "platform/math/Rect.h"

#include <string>
#include <vector>

namespace platform {
class Scene;
}

struct TouchTarget {
    std::string path;
    // In canvas units: 1080 of them span the 10 world units of the screen's height.
    platform::Rect rect;
};

// The enabled buttons and draggable items of the scene. The in-game menu folds its own buttons
// under its open button, so they are left out.
std::vector<TouchTarget> TouchTargets(const platform::Scene& scene);

// Each target at least 120 units across with 60 between any two; fails naming those that are not.
void ExpectLargeAndApart(const std::vector<TouchTarget>& targets);
