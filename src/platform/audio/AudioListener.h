// The game's ear: its pause switch holds every sound at once, as a pause screen needs.
#pragma once

namespace platform {

class AudioListener {
public:
    static bool pause();
    static void SetPause(bool on);
};

} // namespace platform
