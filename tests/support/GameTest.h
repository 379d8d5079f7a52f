// A test base for the game's behaviours: fresh game statics and a fresh engine that knows the
// game's types, on a temporary content folder or on the one given.
#pragma once

#include "core/GameStatics.h"
#include "support/TestEngine.h"

#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

class GameTest : public ::testing::Test {
protected:
    explicit GameTest(std::string contentDir = {}) : engine(std::move(contentDir)) {
        RegisterGameTypes(engine->types);
    }

    GameStatics statics;
    TestEngine engine;
};
