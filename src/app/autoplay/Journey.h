// Where the autoplay is in its play of the whole game: what it has chosen and done so far.
#pragma once

#include <optional>
#include <set>
#include <vector>

struct Journey {
    // The mini-game (by its group index) left to run out of time on the first brew.
    std::optional<int> failGame;
    // The group indices of the mini-games, in the order they are played.
    std::vector<int> gameOrder;
    // Pages the book is turned on before choosing; chosen on the first visit, kept for the
    // second brew so that it is the same recipe.
    std::optional<int> pageTurns;
    bool recipeChosen = false;
    std::set<int> gamesStarted;
    int brews = 0;
    bool collectionSeen = false;
    bool done = false;

    bool failing(int game) const { return brews == 0 && failGame == game; }
};
