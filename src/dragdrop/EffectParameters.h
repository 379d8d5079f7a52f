// One entry of an effect table: the kind of effect and what it acts on and with.
#pragma once

#include "audio/AudioName.h"
#include "dragdrop/EffectsEnum.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <string>

struct EffectParameters {
    EffectsEnum effectType = EffectsEnum::ScaleIn;
    // Empty means the object that carries the effect table.
    platform::Ref<platform::GameObject> effectObject;
    float duration = 0;
    float delay = 0;
    // Alpha step of a by-amount fade whose object has no period target.
    float normalizedValue = 0;
    // Animator state for PlayAnimation.
    std::string stringValue;
    // Play (true) or stop for particles and sounds.
    bool boolValue = false;
    AudioName audioName = AudioName::AccessorieApply;

    static void Describe(platform::TypeInfo& type);
};
