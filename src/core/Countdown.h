// A mini-game's clock: whole seconds counted down on a text and an hourglass, held while the game
// is paused.
#pragma once

#include "core/Hourglass.h"

#include "platform/objects/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

class Countdown {
public:
    // Shows `secondsLeft` of `total` at once, then counts; ends when it reaches 0. The first
    // second starts half a second in.
    static platform::Routine Run(int& secondsLeft, int total,
                                 const platform::Ref<platform::Text>& text,
                                 const platform::Ref<Hourglass>& hourglass);
};
