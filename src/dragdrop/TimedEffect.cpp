/*
 * DoEffect lets the derived class prepare, stops the earlier run and starts a new one, which waits
 * the delay and then hands over to Act.
 */
#include "dragdrop/TimedEffect.h"

#include "platform/time/Time.h"

using namespace platform;

void TimedEffect::DoEffect(EffectParameters effectParameters) {
    // A refused request returns before the stop, so a run already going on continues.
    if (!Prepare(effectParameters)) return;
    StopRoutine(run);
    run = StartRoutine(Run(std::move(effectParameters)));
}

Routine TimedEffect::Run(EffectParameters effectParameters) {
    co_await Seconds(effectParameters.delay);
    co_await Act(std::move(effectParameters));
}

float TimedEffect::StepSize(float duration) {
    // At a fixed step of 0.02 s, a duration of 0.5 s gives 0.04, which is 25 steps. The zero case
    // also avoids a division by zero.
    return duration == 0 ? 1 : Time::fixedDeltaTime() / duration;
}
