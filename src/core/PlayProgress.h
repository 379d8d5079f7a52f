// Told of every step that moves a game on (an object found, a card turned, a block moved, an
// ingredient poured), so that help waits for a child who is stuck and leaves one who plays.
#pragma once

#include "core/GameStatic.h"

#include "platform/content/SceneEvent.h"

class PlayProgress {
public:
    static inline GameStatic<platform::SceneEventT<>> stepTaken{};

    static void Step() { stepTaken.Invoke(); }
};
