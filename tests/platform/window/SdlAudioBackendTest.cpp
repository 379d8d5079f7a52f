/*
 * Checks how game voices are mapped to SDL_mixer channels, and how the game behaves with and
 * without a sound device. The fixture's tests play a short clip through the backend, move its
 * clock by hand with Advance, and then ask SDL_mixer directly what the channel is doing. A voice
 * and its channel are separate things: a voice lives by the game's clock, while its channel may
 * fall silent earlier, be reused or not exist at all. The later tests mostly start the game's
 * binary as a child process, steer it through environment variables and read its output.
 */
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Resources.h"
#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace platform;

namespace {

// SDL's dummy sound driver: a real mixer that plays to no device.
class SdlAudio : public ::testing::Test {
protected:
    // SDL picks its driver when audio is opened, so the variable must be set first. If Open fails,
    // backend stays null and error holds the reason, which is why the tests assert on backend
    // before using it. The clip made here lasts 2 seconds.
    SdlAudio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = SdlAudioBackend::Open(error);
        engine.WriteFile("resources/Sounds/Hum.wav", WavFile(8000, 1, 2));
        clip = Resources::Load<AudioClip>("Sounds/Hum");
    }
    // The backend is closed while the engine still exists and before the driver variable is taken
    // away.
    ~SdlAudio() override {
        backend.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    TestEngine engine;
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend;
    AudioClip* clip = nullptr;
};

TEST_F(SdlAudio, AVoiceSoundsOnAChannelUntilStopped) {
    ASSERT_TRUE(backend) << error;
    ASSERT_TRUE(clip);
    // The arguments after the clip are whether it loops and its volume.
    AudioBackend::Voice voice = backend->Play(*clip, false, 0.5f);
    int channel = backend->ChannelOf(voice);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    // A volume of -1 makes Mix_Volume report the current value without changing it. Half volume is
    // 64 on the mixer's scale of 0 to 128.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    // Volumes above 1 are held at the mixer's maximum, so 2.0 gives 128, not 256.
    backend->SetVolume(voice, 2.0f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    backend->SetPaused(voice, true);
    EXPECT_TRUE(Mix_Paused(channel));
    backend->SetPaused(voice, false);
    EXPECT_FALSE(Mix_Paused(channel));
    backend->Stop(voice);
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST_F(SdlAudio, WavAndOggVorbisDecode) {
    ASSERT_TRUE(backend) << error;
    // The Ogg file is read in binary and copied into the engine's content folder, because
    // Resources loads by a name within that folder.
    std::ifstream tone(std::filesystem::path(MOONBREW_TEST_DIR) / "platform/audio/Tone.ogg",
                       std::ios::binary);
    std::stringstream bytes;
    bytes << tone.rdbuf();
    engine.WriteFile("resources/Sounds/Tone.ogg", bytes.str());
    for (const char* path : {"Sounds/Hum", "Sounds/Tone"}) {
        auto* sound = Resources::Load<AudioClip>(path);
        ASSERT_TRUE(sound) << path;
        // A channel of 0 or more shows that the mixer accepted the sound; a sound it cannot decode
        // gets -1.
        EXPECT_GE(backend->ChannelOf(backend->Play(*sound, false, 1)), 0) << path;
    }
    EXPECT_FALSE(engine.Logged("cannot be played"));
}

TEST_F(SdlAudio, AVoiceEndsWithItsClipUnlessItLoops) {
    ASSERT_TRUE(backend) << error;
    AudioBackend::Voice once = backend->Play(*clip, false, 1);
    AudioBackend::Voice looping = backend->Play(*clip, true, 1);
    // Both channels are noted before the clock moves, so the mixer can still be asked about them
    // once the first voice has ended.
    int onceChannel = backend->ChannelOf(once);
    int loopChannel = backend->ChannelOf(looping);
    // The clock jumps past the 2 second clip while hardly any real time goes by, so it is Advance
    // that has to silence the first channel. The looping voice wraps round: 2.5 - 2 = 0.5.
    backend->Advance(2.5);
    EXPECT_FALSE(backend->IsPlaying(once));
    EXPECT_FALSE(Mix_Playing(onceChannel));
    EXPECT_TRUE(backend->IsPlaying(looping));
    EXPECT_TRUE(Mix_Playing(loopChannel));
    EXPECT_NEAR(backend->Time(looping), 0.5, 1e-9);
}

TEST_F(SdlAudio, ALoopSwitchedOnGoesRoundWhenTheMixerReachesTheEnd) {
    ASSERT_TRUE(backend) << error;
    // The voice starts without looping, so the mixer was told to play the chunk once. When the
    // loop is switched on later, Advance has to start the channel again.
    AudioBackend::Voice voice = backend->Play(*clip, false, 1);
    int channel = backend->ChannelOf(voice);
    backend->SetLoop(voice, true);
    // As when the mixer plays the chunk out before the game's clock gets there.
    Mix_HaltChannel(channel);
    backend->Advance(0.1);
    EXPECT_TRUE(Mix_Playing(channel));
}

TEST_F(SdlAudio, MoreVoicesThanChannelsAllSound) {
    ASSERT_TRUE(backend) << error;
    std::set<int> channels;
    for (int i = 0; i < 40; ++i)
        channels.insert(backend->ChannelOf(backend->Play(*clip, true, 1)));
    // Forty is more than the eight channels SDL_mixer starts with. The set drops duplicates, so
    // two voices sharing a channel would make it smaller. A single -1 would still count as one
    // entry, hence the separate check below.
    EXPECT_EQ(channels.size(), 40u);
    EXPECT_FALSE(channels.contains(-1));
}

TEST_F(SdlAudio, AChannelGivenToANewVoiceIsNotStoppedByTheOld) {
    ASSERT_TRUE(backend) << error;
    AudioBackend::Voice old = backend->Play(*clip, false, 1);
    int channel = backend->ChannelOf(old);
    Mix_HaltChannel(channel);
    AudioBackend::Voice next = backend->Play(*clip, false, 1);
    // The test depends on the new voice getting the very channel the old one had; on another
    // channel the checks below would prove nothing.
    ASSERT_EQ(backend->ChannelOf(next), channel);
    // Halting the channel does not end the old voice, since by the game's clock its clip is not
    // over. Stopping it must then leave alone the channel that now belongs to the new voice.
    EXPECT_TRUE(backend->IsPlaying(old));
    backend->Stop(old);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_EQ(backend->ChannelOf(next), channel);
}

TEST_F(SdlAudio, ASoundTheMixerCannotReadPlaysSilentlyWithAnError) {
    ASSERT_TRUE(backend) << error;
    engine.WriteFile("resources/Sounds/Broken.wav", "RIFF not really");
    // The clip is filled in by hand, so the unreadable file reaches Play without passing through
    // Resources. Its length of 1 lets the silent voice still run on the clock.
    AudioClip broken;
    broken.file = engine->content.Directory() + "/resources/Sounds/Broken.wav";
    broken.length = 1;
    for (int i = 0; i < 2; ++i) {
        AudioBackend::Voice voice = backend->Play(broken, false, 1);
        EXPECT_TRUE(backend->IsPlaying(voice));
        EXPECT_EQ(backend->ChannelOf(voice), -1);
    }
    // The sound is played twice but the error is expected once, so a sound that is played again
    // and again does not fill the log.
    EXPECT_EQ(std::count_if(engine.lines.begin(), engine.lines.end(),
                            [](const std::string& line) {
                                return line.find("Sounds/Broken.wav: cannot be played") !=
                                       std::string::npos;
                            }),
              1);
}

TEST(SdlAudioOpen, WithoutASoundDeviceGivesSdlsReason) {
    // SDL knows no driver of this name, so opening audio fails on any machine.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(SdlAudioBackend::Open(error));
    EXPECT_FALSE(error.empty());
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioOpen, TheGameRunsWithoutASoundDevice) {
    TestEngine engine;
    engine.WriteFile("scenes/Empty.yaml", "version: 1\nobjects: []\n");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string folder = engine->content.Directory();
    // The child process takes over the variables set above. It gets a dummy window and no sound,
    // and is expected to warn and still finish its three frames with status 0.
    ProgramRun run = RunProgram(MOONBREW_BINARY, {"--frames", "3", "--content", folder, "--scene",
                                                  "Empty", "--prefs", folder + "/prefs.db"});
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[warning] No sound device"), std::string::npos) << run.output;
}

// The mixer and the codec libraries it brings cost memory for nothing in a run without sound:
// only a run that opens a sound device loads them.
TEST(SdlAudioOpen, OnlyARunWithSoundLoadsTheMixer) {
    TestEngine engine;
    engine.WriteFile("scenes/Empty.yaml", "version: 1\nobjects: []\n");
    std::string folder = engine->content.Directory();
    struct Case {
        bool headless;
        bool loaded;
    };
    // Both runs get the same dummy drivers, so the --headless switch is the one thing that can
    // decide whether the mixer is loaded.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The loader names every library it maps.
    setenv("LD_DEBUG", "files", 1);
    for (Case c : {Case{true, false}, Case{false, true}}) {
        std::vector<std::string> arguments = {"--frames", "3",     "--content", folder,
                                              "--scene",  "Empty", "--prefs",   folder + "/p.db"};
        if (c.headless) arguments.push_back("--headless");
        ProgramRun run = RunProgram(MOONBREW_BINARY, arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        // With LD_DEBUG=files the loader writes "file=" and the library's name for each one it
        // handles, and that text ends up in the run's output.
        EXPECT_EQ(run.output.find("file=libSDL2_mixer") != std::string::npos, c.loaded)
            << (c.headless ? "headless" : "in a window with sound");
    }
    unsetenv("LD_DEBUG");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
}

// The sound library's own complaints about the machine stay off the output: every line printed
// is one of the game's log lines.
TEST(SdlAudioOpen, OnlyTheGamesOwnLinesArePrinted) {
    TestEngine engine;
    engine.WriteFile("scenes/Empty.yaml", "version: 1\nobjects: []\n");
    // The sound driver is left as the machine has it, so whatever the real sound library prints
    // there would be caught.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string folder = engine->content.Directory();
    ProgramRun run = RunProgram(MOONBREW_BINARY, {"--frames", "3", "--content", folder, "--scene",
                                                  "Empty", "--prefs", folder + "/prefs.db"});
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    // A search from the end that is limited to position 0 matches only at the start of the line,
    // so this asks whether the line begins with "[".
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("[", 0), 0u) << line;
}

} // namespace
