// What every effect component does: start one effect with a table entry.
#pragma once

#include "dragdrop/EffectParameters.h"

class IEffectClass {
public:
    virtual ~IEffectClass() = default;
    virtual void DoEffect(EffectParameters effectParameters) = 0;
};
