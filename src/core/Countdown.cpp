/*
 * Counts down in the caller's own integer, which must outlive the routine because it is held by
 * reference.
 */
#include "core/Countdown.h"

#include "core/GlobalVariables.h"

#include <string>

using namespace platform;

Routine Countdown::Run(int& secondsLeft, const Ref<Text>& text) {
    co_await Seconds(0.5);
    while (secondsLeft > 0) {
        co_await Seconds(1);
        // The pause is checked after each full second, so resuming takes that second off at once.
        while (GlobalVariables::paused)
            co_await NextFrame();
        secondsLeft -= 1;
        if (text) text->SetText(std::to_string(secondsLeft));
    }
}
