/*
 * Finds sounds among the manager's children by name and plays them if the switch for music or
 * effects is on. Music changes go through CrossFadeMusic, which queues fades that Update moves on
 * each frame. A source's full volume is noted before a fade first changes it, and is put back
 * whenever a piece is stopped by a fade or by StopMusic, so a later plain Play is heard at its
 * proper level.
 */
#include "audio/SoundManager.h"

#include "audio/SoundPrefs.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeInfo.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace {

// In seconds: an effect asked for again at 0.1 is left to play on, at 0.2 it is played anew.
constexpr float restartAfter = 0.15f;

} // namespace

// The found manager is kept, and searched for again only when the reference is empty.
SoundManager* SoundManager::Instance() {
    if (!instance) instance = platform::GameObject::FindObjectOfType<SoundManager>();
    return instance.Get();
}

void SoundManager::Awake() {
    // The first manager of the run stays; one that a later scene brings goes.
    if (!instance)
        instance = this;
    else if (instance != this)
        Destroy(gameObject());
}

platform::Routine SoundManager::Start() {
    platform::SceneManager::DontDestroyOnLoad(gameObject());
    // With no stored choice the switches stay as they are.
    if (auto stored = SoundPrefs::Sound()) {
        musicOn = stored->musicOn ? 1 : 0;
        soundOn = stored->soundOn ? 1 : 0;
    }
    platform::Application::KeepScreenOn(true);
    return {};
}

// A child of the right name but without an audio source is passed over, and the search goes on.
platform::AudioSource* SoundManager::Sound(std::string_view audioName) const {
    for (auto& child : gameObject()->children())
        if (child->name() == audioName)
            if (auto* source = child->GetComponent<platform::AudioSource>()) return source;
    platform::Log::Warning("Missing audio in sound manager: " + std::string(audioName));
    return nullptr;
}

void SoundManager::Play_Music(AudioName audioName) {
    if (musicOn != 1) return;
    std::string_view name = AudioNameText(audioName);
    platform::AudioSource* source = Sound(name);
    if (!source) return;
    if (source->isPlaying())
        platform::Log::Info("Music is allready playing: " + std::string(name));
    else
        source->Play();
}

void SoundManager::Play_Music(const std::string& audioName) {
    if (musicOn != 1) return;
    if (platform::AudioSource* source = Sound(audioName)) source->Play();
}

void SoundManager::Play_SoundFX(AudioName audioName) {
    Play_SoundFX(std::string(AudioNameText(audioName)));
}

void SoundManager::Play_SoundFX(const std::string& audioName) {
    if (soundOn != 1) return;
    platform::AudioSource* source = Sound(audioName);
    // Asked again as it starts (a button's press, then its handler): one sound, not a stutter.
    if (source && !(source->isPlaying() && source->time() < restartAfter)) source->Play();
}

void SoundManager::Stop_Audio(AudioName audioName) {
    Stop_Audio(std::string(AudioNameText(audioName)));
}

void SoundManager::Stop_Audio(const std::string& audioName) {
    if (platform::AudioSource* source = Sound(audioName)) source->Stop();
}

void SoundManager::MuteAllSounds() {
    // Works on the listener alone, so musicOn and soundOn keep their values.
    platform::AudioListener::SetPause(true);
}

void SoundManager::UnmuteAllSounds() {
    platform::AudioListener::SetPause(false);
}

void SoundManager::CrossFadeMusic(const std::string& music, float seconds) {
    // Remembered even with music off, so that PlaySceneMusic knows the piece once the switch is
    // on.
    sceneMusic = music;
    if (musicOn != 1) return;
    platform::AudioSource* wanted = Sound(music);
    if (!wanted) return;
    for (auto& child : gameObject()->children()) {
        auto* source = child->GetComponent<platform::AudioSource>();
        if (source && source != wanted && source->loop() && source->isPlaying())
            FadeTo(*source, 0, seconds, true);
    }
    // Must come before the volume is set to 0, or a first note would record 0 as full and the
    // piece would fade in to silence.
    const float full = FullVolume(*wanted);
    if (!wanted->isPlaying()) {
        wanted->SetVolume(0);
        wanted->Play();
    }
    // A piece still fading out is not restarted: it turns round and rises from the volume it has
    // reached.
    FadeTo(*wanted, full, seconds, false);
}

void SoundManager::StopMusic() {
    for (auto& child : gameObject()->children())
        if (auto* source = child->GetComponent<platform::AudioSource>(); source && source->loop()) {
            source->Stop();
            source->SetVolume(FullVolume(*source));
        }
    // A fade left here would go on changing volumes in Update after the stop.
    fades.clear();
}

void SoundManager::PlaySceneMusic() {
    if (musicOn != 1) return;
    if (platform::AudioSource* source = Sound(sceneMusic); source && !source->isPlaying())
        source->Play();
}

void SoundManager::FadeTo(platform::AudioSource& source, float to, float seconds, bool stopAtEnd) {
    FullVolume(source); // noted before the fade first moves it
    // One fade per source: an older one would set the volume against the new one every frame.
    std::erase_if(fades, [&](const Fade& fade) { return fade.source.Get() == &source; });
    // Applied at once, which also keeps a zero length out of the division in Update.
    if (seconds <= 0) {
        source.SetVolume(to);
        if (stopAtEnd) {
            source.Stop();
            source.SetVolume(FullVolume(source));
        }
        return;
    }
    fades.push_back({&source, source.volume(), to, seconds, 0, stopAtEnd});
}

float SoundManager::FullVolume(const platform::AudioSource& source) {
    // Only the first call for a source stores its volume; later calls return that value, whatever
    // the volume is by then.
    return fullVolumes.try_emplace(&source, source.volume()).first->second;
}

void SoundManager::Update() {
    const float step = platform::Time::unscaledDeltaTime();
    for (Fade& fade : fades) {
        platform::AudioSource* source = fade.source.Get();
        if (!source) continue;
        // Capped at the length so the last step lands on the target: 0.78 plus 0.05 in a fade of
        // 0.8 gives 0.8.
        fade.elapsed = std::min(fade.seconds, fade.elapsed + step);
        // A straight line: from 0 to 0.6 over 0.8 seconds, the volume at 0.2 is 0.15.
        source->SetVolume(fade.from + (fade.to - fade.from) * fade.elapsed / fade.seconds);
        if (fade.elapsed >= fade.seconds && fade.stopAtEnd) {
            source->Stop();
            source->SetVolume(FullVolume(*source));
        }
    }
    // Finished fades, and those whose source is gone, are removed only after the loop, which is
    // still walking the list.
    std::erase_if(fades,
                  [](const Fade& fade) { return !fade.source || fade.elapsed >= fade.seconds; });
}

void SoundManager::Describe(platform::TypeInfo& type) {
    using ByText = void (SoundManager::*)(const std::string&);
    // The cast picks the overload that takes text, since the name alone fits two.
    type.Operation("Play_Music", static_cast<ByText>(&SoundManager::Play_Music));
    type.Operation("Play_SoundFX", static_cast<ByText>(&SoundManager::Play_SoundFX));
    type.Operation("Stop_Audio", static_cast<ByText>(&SoundManager::Stop_Audio));
    type.Operation("MuteAllSounds", &SoundManager::MuteAllSounds);
    type.Operation("UnmuteAllSounds", &SoundManager::UnmuteAllSounds);
}
