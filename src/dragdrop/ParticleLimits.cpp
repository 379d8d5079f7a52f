/*
 * Climbs from an object to an ancestor to find a limit by name, and switches a holder on or off by
 * comparing one coordinate with two limits.
 */
#include "dragdrop/ParticleLimits.h"

#include "platform/services/Log.h"

#include <string>

using namespace platform;

GameObject* ParticleLimits::Find(const GameObject& object, std::string_view name) {
    const GameObject* above = &object;
    // A hierarchy that is too shallow ends the climb early with a null ancestor, which then counts
    // as a limit not found.
    for (int level = 0; level < 3 && above; ++level)
        above = above->parent();
    GameObject* limit = above ? above->Find(name) : nullptr;
    if (!limit)
        Log::Error(object.path() + ": no '" + std::string(name) +
                   "' among the children of the object three levels up");
    return limit;
}

void ParticleLimits::Apply(GameObject& holder, float at, float low, float high) {
    // With limits 0 and 10, a holder at 10 stays as it is, at 10.1 it is hidden, and at 9.9 it is
    // shown again.
    if (holder.activeSelf()) {
        if (at < low || at > high) holder.SetActive(false);
    } else if (low < at && at < high) {
        holder.SetActive(true);
    }
}
