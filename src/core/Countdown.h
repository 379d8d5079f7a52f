// A mini-game's clock: whole seconds counted down on a text, held while the game is paused.
#pragma once

#include "platform/objects/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

class Countdown {
public:
    // Ends when `secondsLeft` reaches 0; the first second starts half a second in.
    static platform::Routine Run(int& secondsLeft, const platform::Ref<platform::Text>& text);
};
