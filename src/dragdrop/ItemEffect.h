// Carries a table of visual and sound effects and plays them on request, typically from a drop
// target's or a draggable item's events. Each entry gets its own effect component.
#pragma once

#include "dragdrop/EffectParameters.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <vector>

class ItemEffect : public platform::Behaviour {
public:
    std::vector<EffectParameters> effects;
    // Entry i is played by effectClasses[i]; empty for an entry whose kind has no class.
    std::vector<platform::Ref<platform::Behaviour>> effectClasses;

    void ExecuteEffect(int index);
    void ExecuteAllEffects();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    void Play(int index);
};
