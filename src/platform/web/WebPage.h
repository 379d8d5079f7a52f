// The page around the game in the browser (its script is site/page.js): the browser's back as
// the game's back key, play waiting while the tab is hidden or the device upright, saves written
// through to the browser's storage, and the game's frames run from the browser's animation
// frames.
#pragma once

#include <functional>

namespace platform {

class InputSystem;

class WebPage {
public:
    // Calls frame with the seconds since the last one on every animation frame in which play goes
    // on, until it returns false. Does not return: the browser keeps the program and calls it.
    static void RunFrames(std::function<bool(double seconds)> frame);
    // Once before each frame: the back presses since the last become the game's back key, what
    // the storage reported goes to the log, and the page learns the scene shown (its body's
    // data-scene, which the browser tests wait for).
    static void Pump(InputSystem& input);
    // Copies the saved files to the browser's storage.
    static void WriteThrough();
    // Tells the page that the game has quit, with its exit status: the page reports it, and
    // leaves.
    static void Finish(int status);
};

} // namespace platform
