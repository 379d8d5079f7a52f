// Told of every step that moves a game on (an object found, a card turned, a block moved, an
// ingredient poured), so that help waits for a child who is stuck and leaves one who plays.
#pragma once

#include "platform/content/SceneEvent.h"

class PlayProgress {
public:
    // Tests reset it with the game's other statics (GameStatics).
    static inline platform::SceneEventT<> stepTaken;

    static void Step() { stepTaken.Invoke(); }
};
