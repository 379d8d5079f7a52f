// Plays the whole game as a child would, through the pointer and the back key alone: from the
// start to the home screen, a character, her clothes, the book, a recipe, the four mini-games in
// an order of the seed, every ingredient into the cauldron, the creature, the collection, the
// same recipe again (golden), and a quit through the back key's question. It reads the scene
// tree to know where to tap and fails, with status 3 and a message, when the game does not do
// what it expects.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

namespace platform {
class Engine;
}

class Autoplay {
public:
    static constexpr int failed = 3;

    // failGame: the mini-game (by its group index) left to run out of time on the first brew.
    Autoplay(platform::Engine& engine, std::uint64_t seed, std::optional<int> failGame,
             std::ostream& messages);

    // Plays, calling frame() for each frame; returns the exit status.
    int Run(const std::function<void()>& frame);

private:
    platform::Engine& engine;
    std::uint64_t seed;
    std::optional<int> failGame;
    std::ostream& messages;
};
