// Base of the effects that wait their entry's delay and then act, once or one step per fixed
// step. Asking again while a run goes on starts the effect over.
#pragma once

#include "dragdrop/IEffectClass.h"

#include "platform/objects/Behaviour.h"

class TimedEffect : public platform::Behaviour, public IEffectClass {
public:
    void DoEffect(EffectParameters effectParameters) final;

protected:
    // Readies the effect in the frame it is asked for; false starts nothing.
    virtual bool Prepare(const EffectParameters&) { return true; }
    // What the effect does once the delay is over.
    virtual platform::Routine Act(EffectParameters effectParameters) = 0;
    // The change per fixed step that takes a value from 0 to 1 in `duration` seconds; a
    // duration of 0 gets there in one step.
    static float StepSize(float duration);

private:
    platform::Routine Run(EffectParameters effectParameters);

    platform::RoutineHandle run;
};
