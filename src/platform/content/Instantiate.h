// Copies templates and live objects into the running scene.
#pragma once

#include "platform/content/Template.h"
#include "platform/objects/GameObject.h"

namespace platform {

// The copy goes under the parent (keeping its local place) or to the roots of the active
// scene, and comes alive at once when its root is active.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);

} // namespace platform
