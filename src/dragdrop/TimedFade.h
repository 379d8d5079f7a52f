// Base of the fades that run over the entry's duration, one step per fixed step. The images
// are gathered anew on every request.
#pragma once

#include "dragdrop/FadedImages.h"
#include "dragdrop/TimedEffect.h"

#include "platform/math/Color.h"

class TimedFade : public TimedEffect {
public:
    FadedImages tmpImages;
    // Only the alpha changes.
    platform::Color tmpColor{0, 0, 0, 0};

protected:
    bool Prepare(const EffectParameters& effectParameters) override;
};
