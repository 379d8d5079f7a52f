// Scene loads that report a failure. The engine keeps the current scene when a load fails, so the
// routine that asked goes on only then; when the load works it ends with the scene it ran in.
// Only behaviours of the scene being left should await these.
#pragma once

#include "platform/time/Routine.h"

#include <string>

class SceneChange {
public:
    // Loads at the end of this frame; resumes a frame later, having logged why, only on failure.
    static platform::Routine Load(std::string name);
    // Loads in the background; resumes, having logged why, only on failure.
    static platform::Routine LoadInBackground(std::string name);
    // After a failed load of a scene the game cannot do without: says so and ends the game
    // with a failure, rather than leave a child on a screen that never moves on.
    static void CannotGoOn(const std::string& name);
};
