// Which effect class plays each effect kind: a fixed table in the order of EffectsEnum.
#pragma once

#include "dragdrop/EffectsEnum.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/GameObject.h"

class EffectsPool {
public:
    // Attaches a new component of the kind's class to the object; null for a kind past the
    // table.
    static platform::Behaviour* Attach(EffectsEnum kind, platform::GameObject& object);
};
