/*
 * Takes seconds off the caller's own variable and redraws the text and hourglass after each step.
 * The routine holds its arguments by reference across its waits, so they must outlive it.
 */
#include "core/Countdown.h"

#include "core/GlobalVariables.h"

#include <string>

using namespace platform;

namespace {

void ShowLeft(int secondsLeft, int total, const Ref<Text>& text, const Ref<Hourglass>& hourglass) {
    // Either display may be left empty; the count runs the same.
    if (text) text->SetText(std::to_string(secondsLeft));
    if (hourglass) hourglass->Show(static_cast<float>(secondsLeft), static_cast<float>(total));
}

} // namespace

Routine Countdown::Run(int& secondsLeft, int total, const Ref<Text>& text,
                       const Ref<Hourglass>& hourglass) {
    ShowLeft(secondsLeft, total, text, hourglass);
    co_await Seconds(0.5);
    while (secondsLeft > 0) {
        co_await Seconds(1);
        // The pause is checked after the second's wait, and that second comes off only once the
        // pause ends.
        while (GlobalVariables::paused)
            co_await NextFrame();
        secondsLeft -= 1;
        ShowLeft(secondsLeft, total, text, hourglass);
    }
}
