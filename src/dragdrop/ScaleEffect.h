// Base of the effects that scale their object evenly, one step per fixed step.
#pragma once

#include "dragdrop/TimedEffect.h"

#include "platform/math/Vec3.h"

class ScaleEffect : public TimedEffect {
public:
    // The scale change per step.
    platform::Vec3 scaleVector;

protected:
    bool Prepare(const EffectParameters& effectParameters) override;
};
