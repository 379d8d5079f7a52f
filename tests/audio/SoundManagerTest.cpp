/*
 * Drives a SoundManager on a test engine and judges it by its sources: whether they play, how far
 * they have got and how loud they are. Most tests call the manager, step the engine and look a
 * source up by its sound's name. The music and effects switches are static, so they outlive a
 * single manager, and tests that need a fresh start reset the game's statics. The steps are
 * sixtieths of a second: 30 of them move a playing sound on by 0.5.
 */
#include "audio/SoundRig.h"
#include "support/GameTest.h"

#include "audio/SoundManager.h"

#include "platform/audio/AudioListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

class Sounds : public GameTest {
protected:
    Sounds() {
        engine.LoadScene("Level", "version: 1\nobjects: []\n");
        rig.emplace();
    }

    // Optional so that the rig can be built after the scene is loaded, and replaced by a test that
    // needs other sounds.
    std::optional<SoundRig> rig;
};

TEST_F(Sounds, TheSwitchesGatePlayingButNeverStopping) {
    struct Case {
        const char* what;
        int musicOn, soundOn;
        std::function<void(SoundManager&)> call;
        const char* sound;
        bool plays;
    };
    const Case cases[] = {
        {"effect with effects on", 0, 1, [](SoundManager& m) { m.Play_SoundFX(AudioName::Pop); },
         "Pop", true},
        {"effect with effects off", 1, 0, [](SoundManager& m) { m.Play_SoundFX(AudioName::Pop); },
         "Pop", false},
        {"effect by name with effects off", 1, 0, [](SoundManager& m) { m.Play_SoundFX("Pop"); },
         "Pop", false},
        {"music with only music on", 1, 0,
         [](SoundManager& m) { m.Play_Music(AudioName::GameplayMusic); }, "GameplayMusic", true},
        {"music with music off", 0, 1,
         [](SoundManager& m) { m.Play_Music(AudioName::GameplayMusic); }, "GameplayMusic", false},
        {"music by name with music off", 0, 1,
         [](SoundManager& m) { m.Play_Music("GameplayMusic"); }, "GameplayMusic", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one rig, so a sound left playing would spoil the next: the first case
        // leaves Pop playing and the second expects it silent.
        rig->Source(c.sound).Stop();
        SoundManager::musicOn = c.musicOn;
        SoundManager::soundOn = c.soundOn;
        c.call(*rig->manager);
        EXPECT_EQ(rig->Playing(c.sound), c.plays);
    }

    // Played on the source itself, past the manager, so that there is something to stop whatever
    // the switches say.
    rig->Source("Pop").Play();
    SoundManager::musicOn = SoundManager::soundOn = 0;
    rig->manager->Stop_Audio(AudioName::Pop);
    EXPECT_FALSE(rig->Playing("Pop")) << "stopping ignores the switches";
}

// The AudioName form leaves a playing piece alone and logs a line, so its time stays at 0.5. The
// string form starts the piece again from 0.
TEST_F(Sounds, MusicByNameRestartsButTheNamedFormLeavesItPlaying) {
    rig->manager->Play_Music(AudioName::GameplayMusic);
    engine.Step(30);
    rig->manager->Play_Music(AudioName::GameplayMusic);
    EXPECT_TRUE(engine.Logged("Music is allready playing: GameplayMusic"));
    EXPECT_NEAR(rig->Source("GameplayMusic").time(), 0.5, 0.02);

    rig->manager->Play_Music("GameplayMusic");
    EXPECT_EQ(rig->Source("GameplayMusic").time(), 0);
    EXPECT_TRUE(rig->Playing("GameplayMusic"));
}

// A scene's music fades in while the last scene's fades out and stops; coming back to a piece
// that is fading out turns it round without a restart.
TEST_F(Sounds, SceneMusicCrossFadesAndTheLastPieceStops) {
    Object::Destroy(rig->object);
    // Forgets the first manager, so that the new rig's manager is not taken for a later one, which
    // would destroy itself.
    GameStatics::Reset();
    rig.emplace(std::vector<std::string>{"ButtonClick", "GameplayMusic", "BrewMusic", "Pop"});
    AudioSource& home = rig->Source("GameplayMusic");
    AudioSource& brew = rig->Source("BrewMusic");
    // Two different volumes show that each piece fades to and from its own: halfway through the
    // one-second fade they stand at 0.3 and 0.25.
    home.SetVolume(0.6f);
    brew.SetVolume(0.5f);
    rig->manager->Play_Music(AudioName::GameplayMusic);
    rig->manager->Play_SoundFX(AudioName::Pop);

    rig->manager->CrossFadeMusic("BrewMusic", 1);
    EXPECT_TRUE(brew.isPlaying());
    EXPECT_FLOAT_EQ(brew.volume(), 0);
    engine.Step(30);
    EXPECT_NEAR(home.volume(), 0.3f, 0.02f);
    EXPECT_NEAR(brew.volume(), 0.25f, 0.02f);
    EXPECT_TRUE(rig->Playing("Pop")) << "effects are not music";
    // With the 30 steps before, this makes 61, one more than the 60 of the fade, so its end has
    // surely been passed.
    engine.Step(31);
    EXPECT_FALSE(home.isPlaying());
    EXPECT_FLOAT_EQ(home.volume(), 0.6f) << "ready to play again at its own volume";
    EXPECT_FLOAT_EQ(brew.volume(), 0.5f);

    const float into = brew.time();
    rig->manager->CrossFadeMusic("BrewMusic", 1);
    EXPECT_FLOAT_EQ(brew.time(), into) << "the piece that plays goes on";

    // Thirty steps leave BrewMusic half faded but still playing. The call back to it then reverses
    // both fades, and 61 steps are enough to finish them.
    rig->manager->CrossFadeMusic("GameplayMusic", 1);
    engine.Step(30);
    rig->manager->CrossFadeMusic("BrewMusic", 1);
    engine.Step(61);
    EXPECT_TRUE(brew.isPlaying()) << "turned round before it stopped";
    EXPECT_FLOAT_EQ(brew.volume(), 0.5f);
    EXPECT_FALSE(home.isPlaying());

    rig->manager->StopMusic();
    EXPECT_FALSE(brew.isPlaying());
    SoundManager::musicOn = 0;
    // With music off the call starts nothing but still records the piece, which PlaySceneMusic
    // takes up once the switch is on again.
    rig->manager->CrossFadeMusic("GameplayMusic", 1);
    EXPECT_FALSE(home.isPlaying()) << "music switched off";
    SoundManager::musicOn = 1;
    rig->manager->PlaySceneMusic();
    EXPECT_TRUE(home.isPlaying()) << "the scene's piece, remembered while music was off";
    EXPECT_FALSE(brew.isPlaying());
}

TEST_F(Sounds, AnEffectPlayedAgainStartsOverOnItsOneVoice) {
    rig->manager->Play_SoundFX(AudioName::Pop);
    engine.Step(30);
    rig->manager->Play_SoundFX(AudioName::Pop);
    EXPECT_EQ(rig->Source("Pop").time(), 0);
    // Now 75 steps, or 1.25 seconds, after the first start but 0.75 after the second. The check
    // tells them apart only while Pop's length lies between those two.
    engine.Step(45);
    EXPECT_TRUE(rig->Playing("Pop")) << "the first playing would have ended by now";
}

TEST_F(Sounds, AMissingSoundOnlyWritesTheMissingAudioLine) {
    const std::function<void(SoundManager&)> calls[] = {
        [](SoundManager& m) { m.Play_SoundFX(AudioName::Rake); },
        [](SoundManager& m) { m.Play_Music(AudioName::Rake); },
        [](SoundManager& m) { m.Stop_Audio("Rake"); },
    };
    for (auto& call : calls) {
        // Emptied before each call, so that a line logged by an earlier one cannot satisfy the
        // check.
        engine.lines.clear();
        call(*rig->manager);
        EXPECT_TRUE(engine.Logged("Missing audio in sound manager: Rake"));
    }
    rig->manager->Play_SoundFX(AudioName::Pop);
    EXPECT_TRUE(rig->Playing("Pop"));
}

// Three stretches of 15 steps, a quarter of a second each, with the middle one muted: the music
// reaches 0.25, stays there, then goes on to 0.5. Pop, started while muted, has its first quarter
// only after the unmuting.
TEST_F(Sounds, MutingHoldsEverySoundUntilUnmuted) {
    rig->manager->Play_Music(AudioName::GameplayMusic);
    engine.Step(15);
    rig->manager->MuteAllSounds();
    rig->manager->Play_SoundFX(AudioName::Pop);
    engine.Step(15);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_NEAR(rig->Source("GameplayMusic").time(), 0.25, 0.02);
    EXPECT_EQ(rig->Source("Pop").time(), 0) << "a sound started while muted is held too";
    rig->manager->UnmuteAllSounds();
    engine.Step(15);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_NEAR(rig->Source("GameplayMusic").time(), 0.5, 0.02);
    EXPECT_NEAR(rig->Source("Pop").time(), 0.25, 0.02);
}

// SoundOn decides whether the stored values count at all. Without it a stored MusicOn of 0 is
// ignored and both switches are 1; with it, an absent MusicOn gives 0.
TEST(SoundManagerStart, TakesTheStoredSwitchesOnlyWhenSoundOnExists) {
    struct Case {
        const char* what;
        std::function<void(Prefs&)> store;
        int musicOn, soundOn;
    };
    const Case cases[] = {
        {"fresh installation", [](Prefs&) {}, 1, 1},
        {"switched off", [](Prefs& p) { p.SetInt("SoundOn", 0), p.SetInt("MusicOn", 0); }, 0, 0},
        {"only MusicOn stored", [](Prefs& p) { p.SetInt("MusicOn", 0); }, 1, 1},
        {"SoundOn without MusicOn", [](Prefs& p) { p.SetInt("SoundOn", 1); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStatics statics;
        TestEngine engine;
        // Stored before the rig is built, so that the manager finds the values when it starts.
        c.store(engine->prefs);
        SoundRig rig;
        engine.Step();
        EXPECT_EQ(SoundManager::musicOn, c.musicOn);
        EXPECT_EQ(SoundManager::soundOn, c.soundOn);
        EXPECT_TRUE(engine->application.keepScreenOn);
    }
}

TEST_F(Sounds, TheFirstManagerSurvivesSceneLoadsAndALaterOneGoes) {
    engine.Step();
    rig->manager->Play_Music(AudioName::GameplayMusic);
    engine.LoadScene("Next", "version: 1\nobjects: []\n");
    SoundRig later;
    // Turns false once its object is destroyed, so it can be asked after the object has gone.
    Ref<GameObject> laterObject = later.object;
    engine.Step(2);
    EXPECT_FALSE(laterObject) << "the later manager destroyed itself";
    ASSERT_EQ(SoundManager::Instance(), rig->manager);
    EXPECT_TRUE(rig->Playing("GameplayMusic"));
    EXPECT_EQ(rig->object->scene(), &engine->scenes.Survivors());
}

TEST_F(Sounds, TheInstanceIsFoundAmongLoadedObjectsWhenNoneIsRecorded) {
    // Drops the recorded instance, so Instance has to search the loaded objects. Once the object
    // is destroyed and a step has passed, it gives null and not a stale pointer.
    GameStatics::Reset();
    EXPECT_EQ(SoundManager::Instance(), rig->manager);
    Object::Destroy(rig->object);
    engine.Step();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

} // namespace
