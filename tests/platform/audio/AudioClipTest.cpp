/*
 * Loads sound files through the resource system and checks what is read from them, how damaged
 * files are refused, and what a source does without a usable clip. Sounds are built in memory or
 * read from a sample, written below resources/Sounds by WriteSound, and then loaded by the path it
 * returns. The engine that writes a file must also be the one that loads it.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/Resources.h"
#include "support/TestEngine.h"

#include "WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using platform::AudioClip;

namespace {

// 1.5 s of a quiet tone at 8000 Hz, mono, made by the reference Vorbis encoder.
std::string ToneOgg() {
    // Binary mode keeps the bytes as they are on platforms that translate line ends. A missing
    // file is not reported here: the string comes back empty, and the tests that use it fail
    // instead.
    std::ifstream in(std::filesystem::path(MOONBREW_TEST_DIR) / "platform/audio/Tone.ogg",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes the file below resources/Sounds and gives its resource path.
std::string WriteSound(TestEngine& engine, const std::string& file, const std::string& bytes) {
    engine.WriteFile("resources/Sounds/" + file, bytes);
    // Resource paths carry no extension, so two files that differ only in extension would share
    // one path. The cases use different stems for that reason.
    return "Sounds/" + std::filesystem::path(file).stem().string();
}

TEST(AudioClipLoading, LengthChannelsAndRateComeFromTheHeader) {
    struct Case {
        const char* file;
        std::string bytes;
        double length;
        int channels;
        int frequency;
    };
    // An odd-sized chunk before the data is padded; the reader must skip the pad byte.
    std::string oddChunk = WavChunk("LIST", "abc");
    Case cases[] = {
        {"Mono.wav", WavFile(8000, 1, 1.0), 1.0, 1, 8000},
        {"Stereo.wav", WavFile(44100, 2, 0.5), 0.5, 2, 44100},
        {"Padded.wav", WavFile(22050, 1, 0.2, oddChunk), 0.2, 1, 22050},
        {"Tone.ogg", ToneOgg(), 1.5, 1, 8000},
    };
    TestEngine engine;
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto* clip = platform::Resources::Load<AudioClip>(WriteSound(engine, c.file, c.bytes));
        ASSERT_NE(clip, nullptr) << (engine.lines.empty() ? "" : engine.lines.back());
        EXPECT_NEAR(clip->length, c.length, 1e-9);
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->frequency, c.frequency);
        // The clip keeps the path of its file with the extension, though it was asked for without
        // one.
        EXPECT_TRUE(clip->file.ends_with(c.file)) << clip->file;
    }
}

TEST(AudioClipLoading, DamagedFilesAreRefusedNamingTheFile) {
    std::string wav = WavFile(8000, 1, 0.5);
    std::string ogg = ToneOgg();
    std::string flipped = ogg;
    flipped[40] ^= 0x10; // inside the first page, so its checksum fails
    struct Case {
        const char* file;
        std::string bytes;
        const char* problem;
    };
    // Each case breaks one thing. A plain WAV has 12 bytes of RIFF header and 24 of format chunk,
    // so cutting at 36 leaves no data chunk at all, while dropping the last 100 bytes leaves one
    // shorter than it claims. Wav.ogg holds good WAV bytes: the extension picks the reader, which
    // must then check the content.
    Case cases[] = {
        {"Empty.wav", "", "not a RIFF WAVE file"},
        {"Text.wav", "just some text, not a sound", "not a RIFF WAVE file"},
        {"CutShort.wav", wav.substr(0, wav.size() - 100), "'data' chunk is cut short"},
        {"NoFormat.wav", "RIFF" + LittleEndianBytes(12, 4) + "WAVE" + WavChunk("data", "abcd"),
         "sound data comes before its format"},
        {"NoData.wav", wav.substr(0, 36), "no sound data"},
        {"Wav.ogg", wav, "not an Ogg file"},
        {"Flipped.ogg", flipped, "not an Ogg file"},
        {"HeadersOnly.ogg", ogg.substr(0, 200), "cut short"},
        {"Truncated.ogg", ogg.substr(0, ogg.size() - 100), "cut short"},
    };
    TestEngine engine;
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        // LoadAsset hands back the error text, so the message can be checked directly. It must
        // name both the file and the problem.
        EXPECT_EQ(engine->resources.LoadAsset(WriteSound(engine, c.file, c.bytes), &error),
                  nullptr);
        EXPECT_NE(error.find(std::string("content/resources/Sounds/") + c.file), std::string::npos)
            << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(AudioClipLoading, ABrokenClipLeavesItsSourceQuiet) {
    TestEngine engine;
    WriteSound(engine, "Broken.wav", "RIFF....WAVE");
    const std::string scene = R"(version: 1
objects:
  - name: Jukebox
    components:
      - {type: AudioSource, clip: Sounds/Broken}
)";
    engine.WriteFile("scenes/Broken.yaml", scene);
    // LoadNow must succeed although the clip fails: the source is created with an empty clip and
    // the fault is logged.
    ASSERT_TRUE(engine->scenes.LoadNow("Broken")) << "one damaged sound takes no scene with it";
    // The message names the scene line that asked for the sound, the fifth, followed by the sound
    // file itself.
    EXPECT_TRUE(
        engine.Logged("error: content/scenes/Broken.yaml:5: content/resources/Sounds/Broken.wav"));
    EXPECT_FALSE(
        platform::GameObject::FindInScenes("Jukebox")->GetComponent<platform::AudioSource>()->clip);

    auto* source = platform::GameObject::Create("Jukebox")->AddComponent<platform::AudioSource>();
    // Neither path gives a clip, one file being damaged and the other absent. Play must then do
    // nothing: the source does not count as playing and does not appear among the system's playing
    // sources.
    for (const char* path : {"Sounds/Broken", "Sounds/Missing"}) {
        source->clip = platform::Resources::Load<AudioClip>(path);
        source->Play();
        engine.Step();
        EXPECT_FALSE(source->isPlaying()) << path;
    }
    EXPECT_TRUE(engine.Logged("Sounds/Missing"));
    EXPECT_TRUE(engine->audio().PlayingSources().empty());
}

} // namespace
