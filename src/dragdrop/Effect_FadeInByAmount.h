// A by-amount fade in: the first call makes the images transparent and visible, every call
// then raises their alpha by one step until full.
#pragma once

#include "dragdrop/ByAmountFade.h"

class Effect_FadeInByAmount : public ByAmountFade {
public:
    void DoEffect(EffectParameters effectParameters) override;
};
