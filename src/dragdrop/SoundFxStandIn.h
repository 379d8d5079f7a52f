// Plays the game's named sounds until the sound manager exists. Like the manager it finds a
// sound by name: here any loaded object of the sound's name that carries an audio source.
#pragma once

#include "audio/AudioName.h"

class SoundFxStandIn {
public:
    // Whether a sound can be played at all: some audio source is loaded, as the manager's
    // instance is found among the loaded objects.
    static bool HasInstance();
    static void Play_SoundFX(AudioName audioName);
    static void Stop_Audio(AudioName audioName);
};
