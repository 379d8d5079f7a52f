// Holds the game's statics at their start-up values from its making to its end, so each test
// begins as a fresh run of the game does and leaves nothing behind for the next.
#pragma once

class GameStatics {
public:
    GameStatics() { Reset(); }
    ~GameStatics() { Reset(); }
    GameStatics(const GameStatics&) = delete;
    GameStatics& operator=(const GameStatics&) = delete;

    // Every static of the game back to its start-up value: the one place that knows them all.
    static void Reset();
};
