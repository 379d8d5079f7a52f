/*
 * Each request turns the audio name into text, searches for an object of that name and plays or
 * stops its audio source; nothing is kept between calls.
 */
#include "dragdrop/SoundFxStandIn.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

#include <string>

using namespace platform;

namespace {

AudioSource* FindSound(AudioName audioName) {
    std::string name(AudioNameText(audioName));
    GameObject* holder = GameObject::FindInScenes(name);
    AudioSource* source = holder ? holder->GetComponent<AudioSource>() : nullptr;
    // A missing object and an object without an audio source end alike: one log line, and a null
    // on which the callers do nothing.
    if (!source) Log::Info("Missing audio in sound manager: " + name);
    return source;
}

} // namespace

bool SoundFxStandIn::HasInstance() {
    return GameObject::FindObjectOfType<AudioSource>() != nullptr;
}

void SoundFxStandIn::Play_SoundFX(AudioName audioName) {
    if (AudioSource* source = FindSound(audioName)) source->Play();
}

void SoundFxStandIn::Stop_Audio(AudioName audioName) {
    if (AudioSource* source = FindSound(audioName)) source->Stop();
}
