// A sound manager built in code in the active scene, with one child per named sound, each
// playing a one-second clip; the music (a name ending in "Music") loops. Make it after the test's
// engine and its GameStatics.
#pragma once

#include "audio/SoundManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/GameObject.h"

#include <string>
#include <vector>

class SoundRig {
public:
    explicit SoundRig(const std::vector<std::string>& names = {"ButtonClick", "GameplayMusic",
                                                               "Pop"}) {
        clip.length = 1;
        object = platform::GameObject::Create("SoundManager");
        for (auto& name : names) {
            auto* source =
                platform::GameObject::Create(name, object)->AddComponent<platform::AudioSource>();
            source->playOnAwake = false;
            source->clip = &clip;
            source->SetLoop(name.ends_with("Music"));
        }
        manager = object->AddComponent<SoundManager>();
    }

    platform::AudioSource& Source(const std::string& name) {
        return *object->Find(name)->GetComponent<platform::AudioSource>();
    }
    bool Playing(const std::string& name) { return Source(name).isPlaying(); }

    platform::AudioClip clip;
    platform::GameObject* object = nullptr;
    SoundManager* manager = nullptr;
};
