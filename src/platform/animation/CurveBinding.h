// A clip's curve tied to the object, and the widget on it, that the curve drives.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Graphic.h"

#include <optional>
#include <string>

namespace platform {

class CurveBinding {
public:
    // Finds what the clip's curve of that index drives below the animated object; nothing,
    // with the fault, when the object or its widget is missing.
    static std::optional<CurveBinding> Make(const AnimationClip& clip, int curve,
                                            GameObject& animated, std::string& fault);

    // Writes the curve's value at that time of the clip.
    void Apply(const AnimationClip& clip, float time) const;

private:
    int curve = 0;
    Ref<GameObject> object;
    // An Image for picture curves.
    Ref<Graphic> graphic;
};

} // namespace platform
