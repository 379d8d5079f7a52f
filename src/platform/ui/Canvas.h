// A root of UI drawing: its sorting order decides which canvas is drawn (and hit) on top.
// A canvas with no canvas above it covers the main camera's view (see RectLayout).
#pragma once

#include "platform/objects/Behaviour.h"

namespace platform {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    // A nested canvas that overrides sorting forms its own layer; otherwise it draws with its
    // parent.
    bool overrideSorting = false;
    // How far in front of the camera a root canvas stands, in world units.
    float planeDistance = 100;

    // No enabled canvas above it.
    bool isRootCanvas() const;

    static void Describe(TypeInfo& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
