#include "dragdrop/ItemEffect.h"

#include "dragdrop/EffectsPool.h"
#include "dragdrop/IEffectClass.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"

#include <string>

using namespace platform;

void ItemEffect::Awake() {
    // Kept as attached rather than gathered later, so entry i and component i always match and
    // an effect asked for before the first frame already plays.
    effectClasses.clear();
    for (size_t i = 0; i < effects.size(); ++i) {
        Behaviour* effect = EffectsPool::Attach(effects[i].effectType, *gameObject());
        if (!effect)
            Log::Error("ItemEffect on " + gameObject()->path() + ": entry " + std::to_string(i) +
                       " names effect kind " +
                       std::to_string(static_cast<int>(effects[i].effectType)) +
                       ", which has no effect class");
        effectClasses.emplace_back(effect);
    }
}

void ItemEffect::ExecuteEffect(int index) {
    if (index < 0 || index >= static_cast<int>(effects.size())) {
        Log::Info("There is no effect at index of: " + std::to_string(index));
        return;
    }
    Play(index);
}

void ItemEffect::ExecuteAllEffects() {
    for (int i = 0; i < static_cast<int>(effectClasses.size()); ++i)
        Play(i);
}

void ItemEffect::Play(int index) {
    if (index >= static_cast<int>(effectClasses.size())) {
        // The components are attached on creation, which an object never active has not had.
        Log::Error("ItemEffect on " + gameObject()->path() + ": effect " + std::to_string(index) +
                   " asked for before the object was ever active; skipped");
        return;
    }
    EffectParameters& entry = effects[index];
    if (!entry.effectObject) entry.effectObject = gameObject();
    if (auto* effect = dynamic_cast<IEffectClass*>(effectClasses[index].Get()))
        effect->DoEffect(entry);
}

void ItemEffect::Describe(platform::TypeInfo& type) {
    type.Field("effects", &ItemEffect::effects);
    type.Operation("ExecuteEffect", &ItemEffect::ExecuteEffect);
    type.Operation("ExecuteAllEffects", &ItemEffect::ExecuteAllEffects);
}
