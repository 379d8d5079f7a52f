// Plays the game's music and sound effects by name: each sound is a child object of the manager
// with an audio source, and two game-wide switches gate music and effects.
#pragma once

#include "audio/AudioName.h"
#include "core/GameStatic.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
}

class SoundManager : public platform::Behaviour {
public:
    // 1 while on. They start on for every run and take the stored choice once a manager or a
    // sound button starts.
    static inline GameStatic<int> musicOn{1};
    static inline GameStatic<int> soundOn{1};

    // The first manager of the run, or any found among the loaded objects; may be null.
    static SoundManager* Instance();

    // Leaves the music alone when it already plays.
    void Play_Music(AudioName audioName);
    // Plays from the start, also when it already plays.
    void Play_Music(const std::string& audioName);
    void Play_SoundFX(AudioName audioName);
    void Play_SoundFX(const std::string& audioName);
    // Stops whatever the switches say.
    void Stop_Audio(AudioName audioName);
    void Stop_Audio(const std::string& audioName);
    void MuteAllSounds();
    void UnmuteAllSounds();

    // Music is what loops. The piece of that name becomes the scene's: it fades in over the
    // seconds given (unless it plays already) while every other piece fades out and stops.
    void CrossFadeMusic(const std::string& music, float seconds);
    // Every piece stops at once; PlaySceneMusic starts the scene's again.
    void StopMusic();
    void PlaySceneMusic();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;
    void Update() override;

private:
    struct Fade {
        platform::Ref<platform::AudioSource> source;
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        bool stopAtEnd = false;
    };
    void FadeTo(platform::AudioSource& source, float to, float seconds, bool stopAtEnd);
    // The volume content gave the source, before any fade touched it.
    float FullVolume(const platform::AudioSource& source);

    std::vector<Fade> fades;
    std::map<const platform::AudioSource*, float> fullVolumes;
    std::string sceneMusic = "GameplayMusic";

    // The source of the child of that name; null, with the missing-audio line, when none.
    platform::AudioSource* Sound(std::string_view audioName) const;

    static inline GameStatic<platform::Ref<SoundManager>> instance{};
};
