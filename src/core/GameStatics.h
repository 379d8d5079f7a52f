// The one home of the game's statics: each GameStatic joins it as it starts, so Reset brings
// back every one of them, and a test of the sources refuses mutable statics declared otherwise.
#pragma once

#include <functional>

class GameStatics {
public:
    // Holds the statics at their start-up values from its making to its end, so that a test
    // begins as a fresh run of the game does and leaves nothing behind for the next.
    GameStatics() { Reset(); }
    ~GameStatics() { Reset(); }
    GameStatics(const GameStatics&) = delete;
    GameStatics& operator=(const GameStatics&) = delete;

    // Every static that joined back to the value it started with.
    static void Reset();
    // Called by each GameStatic as it starts.
    static void Join(std::function<void()> reset);
};
