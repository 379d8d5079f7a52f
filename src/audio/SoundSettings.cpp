/*
 * Keeps sound and music switched as one through the two flags in SoundManager. Start copies a
 * saved choice over those flags and shows the mark if sound is off. A press flips both flags,
 * stops or starts the music if there is a manager, and saves the result.
 */
#include "audio/SoundSettings.h"

#include "platform/content/TypeInfo.h"

#include "audio/SoundManager.h"
#include "audio/SoundPrefs.h"

platform::Routine SoundSettings::Start() {
    InitialiseSoundSettings();
    return {};
}

void SoundSettings::InitialiseSoundSettings() {
    // With nothing saved, the manager's flags keep the values they have.
    if (auto stored = SoundPrefs::Sound()) {
        SoundManager::musicOn = stored->musicOn ? 1 : 0;
        SoundManager::soundOn = stored->soundOn ? 1 : 0;
    }
    if (SoundManager::soundOn == 0) soundOnOff->SetActive(true);
}

void SoundSettings::SoundOnOff() {
    // Without a manager (a scene started on its own) the button still switches and saves.
    SoundManager* sounds = SoundManager::Instance();
    if (sounds) sounds->Play_SoundFX(AudioName::ButtonClick);
    if (SoundManager::soundOn == 1) {
        if (sounds) sounds->StopMusic();
        SoundManager::soundOn = 0;
        SoundManager::musicOn = 0;
        soundOnOff->SetActive(true);
    } else {
        SoundManager::soundOn = 1;
        SoundManager::musicOn = 1;
        soundOnOff->SetActive(false);
        if (sounds) sounds->PlaySceneMusic();
    }
    // One flag is enough to save, since both branches leave the two equal.
    SoundPrefs::SaveSound(SoundManager::soundOn == 1);
}

void SoundSettings::Describe(platform::TypeInfo& type) {
    type.Field("soundOnOff", &SoundSettings::soundOnOff, platform::OtherObject{});
    type.Operation("SoundOnOff", &SoundSettings::SoundOnOff);
}
