/*
 * Checks how audio sources keep their playing state and position as frames pass, and what volume
 * reaches the backend. Sources come from the fixture's helper, which gives them a shared
 * one-second clip, or from scene text. A test starts them, steps the engine by a counted number of
 * frames and reads back the state, the time and the audio system's list of playing sources. The
 * volume test swaps in a backend that records what it is told, because the clamped and muted
 * result is not visible on the source alone.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/content/Resources.h"
#include "platform/time/Time.h"
#include "support/TestEngine.h"

#include "WavFile.h"

#include <gtest/gtest.h>

using platform::AudioClip;
using platform::AudioListener;
using platform::AudioSource;
using platform::AudioSystem;
using platform::GameObject;

namespace {

// Frames of 1/60 s in that many seconds.
constexpr int Frames(double seconds) {
    // The cast truncates, so the added half rounds to the nearest frame: 0.25 s gives 15.5, cut to
    // 15. Without it a product landing just under a whole number would lose a frame. This holds
    // for zero and positive times.
    return static_cast<int>(seconds * 60 + 0.5);
}

class AudioSources : public ::testing::Test {
protected:
    // With a length of one second, a position in seconds is also the fraction of the clip played.
    AudioSources() { clip.length = 1; }

    AudioSource& Source(const std::string& name) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip = &clip;
        return *source;
    }
    std::vector<AudioSource*> Playing() { return engine->audio().PlayingSources(); }

    TestEngine engine;
    AudioClip clip;
};

TEST_F(AudioSources, AClipPlaysForItsLengthUnlessItLoops) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        AudioSource& source = Source("Music");
        source.SetLoop(loop);
        source.Play();
        engine.Step(Frames(0.5));
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), 0.5, 1e-4);
        engine.Step(Frames(0.75));
        EXPECT_EQ(source.isPlaying(), loop);
        // 30 and 45 frames make 1.25 s in all: the looping source has wrapped round to 0.25, the
        // other has passed its end and reads 0 again.
        EXPECT_NEAR(source.time(), loop ? 0.25 : 0, 1e-4);
        EXPECT_EQ(Playing().size(), loop ? 1u : 0u);
        source.Stop();
    }
}

TEST_F(AudioSources, SoundKeepsRealTimeWhenTheGameIsSlowed) {
    AudioSource& source = Source("Music");
    source.Play();
    // At scale zero the game's scaled time stands still, so the half second read below can only
    // come from unscaled time.
    platform::Time::SetTimeScale(0);
    engine.Step(Frames(0.5));
    EXPECT_NEAR(source.time(), 0.5, 1e-4);
}

TEST_F(AudioSources, LoopSwitchedOffWhilePlayingEndsAtTheClipsEnd) {
    AudioSource& source = Source("Music");
    source.SetLoop(true);
    source.Play();
    engine.Step(Frames(1.5));
    // After 1.5 s the loop is half way through its second round. That round still finishes: 0.4 s
    // more reaches 0.9 and plays on, another 0.2 s passes the end.
    source.SetLoop(false);
    engine.Step(Frames(0.4));
    EXPECT_TRUE(source.isPlaying());
    engine.Step(Frames(0.2));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, StopEndsAtOnceAndPlayStartsOver) {
    AudioSource& source = Source("Music");
    source.Play();
    engine.Step(Frames(0.5));
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    source.Play();
    engine.Step(Frames(0.25));
    EXPECT_NEAR(source.time(), 0.25, 1e-4);
    source.Play();
    EXPECT_EQ(source.time(), 0) << "playing again restarts the clip";
}

TEST_F(AudioSources, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
    AudioSource& source = Source("Music");
    source.Play();
    engine.Step(Frames(0.25));
    source.Pause();
    // Twice the clip's length, so a position that ran on during the pause would have reached the
    // end.
    engine.Step(Frames(2));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25, 1e-4);
    EXPECT_TRUE(Playing().empty());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // 0.25 + 0.7 = 0.95 is just short of the end; the next 0.1 goes past it.
    engine.Step(Frames(0.7));
    EXPECT_TRUE(source.isPlaying());
    engine.Step(Frames(0.1));
    EXPECT_FALSE(source.isPlaying()) << "the paused time does not count towards the clip";
}

// Three sources cover the cases: one playing when the listener pauses, one already paused on its
// own, and one started during the pause.
TEST_F(AudioSources, ListenerPauseHoldsEverySourceAndResumesThemAsTheyWere) {
    AudioSource& music = Source("Music");
    AudioSource& held = Source("Held");
    music.SetLoop(true);
    music.Play();
    held.Play();
    engine.Step(Frames(0.25));
    held.Pause();

    AudioListener::SetPause(true);
    AudioSource& late = Source("Late");
    late.Play();
    engine.Step(Frames(0.5));
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(music.isPlaying()) << "held by the listener, not paused itself";
    EXPECT_NEAR(music.time(), 0.25, 1e-4);
    EXPECT_EQ(late.time(), 0) << "a source started during the pause waits too";
    // The list follows each source's own state, not whether it advances: it keeps the two the
    // listener holds and leaves out the one paused by itself.
    EXPECT_EQ(Playing(), (std::vector<AudioSource*>{&music, &late}));

    AudioListener::SetPause(false);
    engine.Step(Frames(0.5));
    EXPECT_NEAR(music.time(), 0.75, 1e-4);
    EXPECT_NEAR(late.time(), 0.5, 1e-4);
    EXPECT_FALSE(held.isPlaying()) << "a source paused on its own stays paused";
    EXPECT_NEAR(held.time(), 0.25, 1e-4);
}

TEST_F(AudioSources, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    // Half a second of sound, so the one-second step further down outlasts it and only a looping
    // source can still be playing.
    engine.WriteFile("resources/Sounds/Ding.wav", WavFile(8000, 1, 0.5));
    engine.LoadScene("Room", R"(version: 1
objects:
  - name: Room
    children:
      - name: Ding
        components:
          - {type: AudioSource, clip: Sounds/Ding}
      - name: Quiet
        components:
          - {type: AudioSource, clip: Sounds/Ding, playOnAwake: false, loop: true}
)");
    GameObject* ding = GameObject::FindInScenes("Room/Ding");
    auto* dingSource = ding->GetComponent<AudioSource>();
    auto* quiet = GameObject::FindInScenes("Room/Quiet")->GetComponent<AudioSource>();
    // Ding does not mention playOnAwake and starts with the scene, so that is the default; Quiet
    // turns it off and must be absent here.
    EXPECT_EQ(Playing(), (std::vector<AudioSource*>{dingSource}));
    EXPECT_EQ(dingSource->clip->resourcePath(), "Sounds/Ding");

    engine.Step(Frames(0.25));
    // Deactivating stops the source rather than pausing it: it comes back at 0, not at 0.25.
    ding->SetActive(false);
    EXPECT_FALSE(dingSource->isPlaying());
    ding->SetActive(true);
    EXPECT_TRUE(dingSource->isPlaying());
    EXPECT_EQ(dingSource->time(), 0);

    // Both operations are found by name in the type registry, so renaming or unregistering them
    // breaks this call.
    EXPECT_TRUE(engine->types.Invoke(*quiet, "Play"));
    engine.Step(Frames(1));
    EXPECT_TRUE(quiet->isPlaying()) << "loop from content";
    EXPECT_TRUE(engine->types.Invoke(*quiet, "Stop"));
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSources, ADisabledSourceDoesNotPlay) {
    AudioSource& source = Source("Music");
    source.SetEnabled(false);
    // The caller gets no error from this; the refusal shows only in the log, with the object's
    // name.
    source.Play();
    engine.Step();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(engine.Logged("Cannot play the disabled audio source on Music"));
}

// Keeps the volume the mixer would be told, on top of the silent bookkeeping.
class HeardBackend : public platform::SilentAudioBackend {
public:
    // A start carries its own volume, so it has to be recorded here as well as in SetVolume.
    Voice Play(const AudioClip& clip, bool loop, float volume) override {
        heard = volume;
        return SilentAudioBackend::Play(clip, loop, volume);
    }
    void SetVolume(Voice, float volume) override { heard = volume; }
    // Outside the clamped range of 0 to 1, so no check can pass before the backend has been told
    // something.
    float heard = -1;
};

TEST_F(AudioSources, TheBackendHearsTheClampedVolumeAndSilenceWhenMuted) {
    auto backend = std::make_unique<HeardBackend>();
    // Taken before ownership moves to the audio system, since the pointer is empty afterwards.
    HeardBackend& heard = *backend;
    engine->audio().SetBackend(std::move(backend));
    AudioSource& source = Source("Music");
    source.Play();
    struct Case {
        float set;
        float expected;
    };
    for (Case c : {Case{0.25f, 0.25f}, Case{2, 1}, Case{-1, 0}}) {
        source.SetVolume(c.set);
        EXPECT_EQ(source.volume(), c.expected) << c.set;
        EXPECT_EQ(heard.heard, c.expected) << c.set;
    }
    source.SetVolume(0.5f);
    source.SetMute(true);
    EXPECT_EQ(heard.heard, 0);
    EXPECT_TRUE(source.isPlaying()) << "muted sources go on playing";
    // A restart hands the backend a volume again, so muting must be applied at the start too, or
    // 0.5 would be heard here.
    source.Play();
    EXPECT_EQ(heard.heard, 0) << "still muted when started again";
    source.SetMute(false);
    EXPECT_EQ(heard.heard, 0.5f);

    // The source plays on awake, so loading alone makes the backend hear its volume; 0.5 was the
    // last value before, and 3 must arrive as 1.
    engine.WriteFile("resources/Sounds/Ding.wav", WavFile(8000, 1, 0.5));
    engine.LoadScene("Loud", R"(version: 1
objects:
  - name: Loud
    components:
      - {type: AudioSource, clip: Sounds/Ding, volume: 3}
)");
    EXPECT_EQ(heard.heard, 1) << "a volume from content is clamped too";
}

} // namespace
