/*
 * Turns short sound descriptions into samples and sound files and measures the result: header
 * fields, loudness, steps between samples, pitch and timing. Text goes through ReadSound, which
 * gives a sound or a fault with its line, then RenderSound gives the samples, and WavFile or
 * SoundFile the bytes. Most tests take the short way through the helpers, while those about
 * headers and faults call the steps themselves. The last test renders the game's own descriptions
 * again and compares them with the sound files kept in the content.
 */
#include "synth/AdpcmWavFile.h"
#include "synth/Envelope.h"
#include "synth/NoteName.h"
#include "synth/RenderSound.h"
#include "synth/SoundReader.h"
#include "synth/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

namespace {

// RIFF, a 20-byte format, the fact chunk and the data chunk's head.
constexpr std::size_t adpcmHeader = 12 + 28 + 12 + 8;

// A fault in the text fails the test but does not stop it, as a function that returns a value
// cannot use ASSERT. The caller then gets no samples, so it must check the size before it reads
// single ones.
Samples Render(const std::string& text) {
    synth::SoundFault fault;
    auto sound = synth::ReadSound(text, fault);
    EXPECT_TRUE(sound) << fault.line << ": " << fault.message << "\n" << text;
    return sound ? synth::RenderSound(*sound) : Samples{};
}

std::string Note(const std::string& fields) {
    return "version: 1\nnotes:\n  - {" + fields + "}\n";
}

// Looks at samples from `from` up to but not including `to`, and stops early at the end of the
// sound. Widening to int first gives -32768 a positive counterpart, 32768, which 16 bits cannot
// hold.
int Loudest(const Samples& samples, std::size_t from, std::size_t to) {
    int loudest = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    return loudest;
}

// The difference is taken as int, so even a jump from -32768 to 32767 is measured as 65535 rather
// than wrapping round.
int LargestStep(const Samples& samples) {
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Counts the passes from below zero to zero or above between two times in seconds, one for each
// period of a simple wave. At 440 Hz a window of 0.6 s holds about 264 of them, and 264 / 0.6 is
// 440. One pass more or less moves the result by 1.7 Hz. The window must lie inside the samples,
// as nothing here checks it.
double Frequency(const Samples& samples, double from, double to, int rate) {
    int rises = 0;
    for (auto i = static_cast<std::size_t>(from * rate) + 1; i < to * rate; ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises / (to - from);
}

// Reads a little-endian number by starting from its last byte: 0x22 0x56 gives 0x56, then 0x5622,
// which is 22050. The cast to unsigned char keeps bytes of 0x80 and above from turning negative
// and filling the upper bits.
std::uint32_t Field(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The root of the mean squared difference. An empty `b` stands for silence, which gives the level
// of `a` itself; any other `b` must be at least as long as `a`.
double Rms(const Samples& a, const Samples& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double difference = a[i] - (b.empty() ? 0 : b[i]);
        sum += difference * difference;
    }
    return a.empty() ? 0 : std::sqrt(sum / static_cast<double>(a.size()));
}

// The samples of an ADPCM WAV file as its fact chunk counts them.
Samples AdpcmSamples(const std::string& wav) {
    // substr throws when the file is shorter than its header, so the callers compare the file's
    // size first.
    const std::string_view data = std::string_view(wav).substr(adpcmHeader);
    Samples samples =
        synth::AdpcmDecode({reinterpret_cast<const unsigned char*>(data.data()), data.size()});
    // Decoding gives whole blocks, so samples that only fill up the last block are cut off here.
    // The count is at byte 48: 12 of RIFF, 28 of format and the 8 that open the fact chunk. Taking
    // the smaller number keeps a count that is too large from adding silence.
    samples.resize(std::min<std::size_t>(samples.size(), Field(wav, 48, 4)));
    return samples;
}

// Binary mode keeps line ending conversion away from the sound data. A file that cannot be opened
// reads as empty text.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Synth, WavHeaderAndLength) {
    struct Case {
        std::string text;
        int rate;
        // The first case ends at 0.4 s, which is frame 8820 at 22050 a second. That silent frame
        // is itself part of the sound, hence 8821. A description that gives its length gets
        // exactly that: 0.5 s at 44100 is 22050.
        std::size_t frames;
    } cases[] = {
        // Held 0.2 s from 0.1 s, then released for 0.1 s: silent again at 0.4 s.
        {Note("note: A4, start: 0.1, duration: 0.2, release: 0.1"), 22050, 8821},
        {"version: 1\nrate: 44100\nlength: 0.5\n" + Note("note: A4, duration: 1").substr(11), 44100,
         22050},
        {"version: 1\nloop: true\nlength: 1\n" + Note("note: A4, duration: 2").substr(11), 22050,
         22050},
    };
    for (auto& c : cases) {
        synth::SoundFault fault;
        auto sound = synth::ReadSound(c.text, fault);
        ASSERT_TRUE(sound) << fault.message;
        Samples samples = synth::RenderSound(*sound);
        EXPECT_EQ(samples.size(), c.frames) << c.text;
        std::string wav = synth::WavFile(samples, sound->rate);
        const std::uint32_t data = static_cast<std::uint32_t>(2 * samples.size());
        // Stops here on a wrong size, since the fields below are read at fixed places. The 44
        // bytes are 12 of RIFF, 24 of format and 8 that open the data.
        ASSERT_EQ(wav.size(), 44 + data);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        // A chunk's size leaves out its own name and size field, 8 bytes together, so 44 becomes
        // 36.
        EXPECT_EQ(Field(wav, 4, 4), 36 + data);
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(Field(wav, 16, 4), 16u);
        EXPECT_EQ(Field(wav, 20, 2), 1u) << "PCM";
        EXPECT_EQ(Field(wav, 22, 2), 1u) << "mono";
        EXPECT_EQ(Field(wav, 24, 4), static_cast<std::uint32_t>(c.rate));
        // Bytes for each second: one channel of two bytes a sample.
        EXPECT_EQ(Field(wav, 28, 4), static_cast<std::uint32_t>(2 * c.rate));
        EXPECT_EQ(Field(wav, 32, 2), 2u);
        EXPECT_EQ(Field(wav, 34, 2), 16u);
        EXPECT_EQ(wav.substr(36, 4), "data");
        EXPECT_EQ(Field(wav, 40, 4), data);
    }
    // As 16 bits, -2 is 0xfffe, stored as fe ff, and 32767 is 0x7fff, stored as ff 7f.
    std::string wav = synth::WavFile(Samples{-2, 32767}, 22050);
    EXPECT_EQ(wav.substr(44), std::string("\xfe\xff\xff\x7f", 4)) << "little-endian samples";
}

TEST(Synth, AdpcmFilesHoldWholeBlocksAndDecodeCloseToTheirSamples) {
    const std::string text =
        "version: 1\nrate: 16000\nencoding: adpcm\n" + Note("note: A4, duration: 0.1").substr(11);
    synth::SoundFault fault;
    auto sound = synth::ReadSound(text, fault);
    ASSERT_TRUE(sound) << fault.message;
    ASSERT_TRUE(sound->adpcm);
    const Samples samples = synth::RenderSound(*sound);
    const std::string wav = synth::SoundFile(samples, *sound);
    // Division rounded up: one sample more than a full block takes a second block.
    const std::size_t blocks =
        (samples.size() + synth::adpcmBlockSamples - 1) / synth::adpcmBlockSamples;
    ASSERT_EQ(wav.size(), adpcmHeader + blocks * synth::adpcmBlockBytes) << "the last block whole";
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(Field(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(Field(wav, 20, 2), 0x11u) << "IMA ADPCM";
    EXPECT_EQ(Field(wav, 24, 4), 16000u);
    EXPECT_EQ(Field(wav, 32, 2), static_cast<std::uint32_t>(synth::adpcmBlockBytes));
    EXPECT_EQ(Field(wav, 34, 2), 4u);
    // The 20-byte format is the usual 16 bytes, then two that give the size of the extra part,
    // then this field at byte 38.
    EXPECT_EQ(Field(wav, 38, 2), static_cast<std::uint32_t>(synth::adpcmBlockSamples));
    EXPECT_EQ(wav.substr(40, 4), "fact");
    EXPECT_EQ(Field(wav, 48, 4), samples.size());
    EXPECT_EQ(wav.substr(52, 4), "data");
    const Samples decoded = AdpcmSamples(wav);
    // Needed before the comparison below, which reads both lists up to the length of the first.
    ASSERT_EQ(decoded.size(), samples.size());
    // The coding loses detail, so the error is measured against the sound's own level: at most a
    // twentieth of it.
    EXPECT_LT(Rms(samples, decoded), 0.05 * Rms(samples, {}));

    for (const char* bad : {"encoding: mp3\n", "rate: 8000\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(synth::ReadSound(
            "version: 1\n" + std::string(bad) + Note("note: A4, duration: 0.1").substr(11), fault));
    }
}

TEST(Synth, StartsAndEndsInSilence) {
    const std::string cases[] = {
        Note("shape: sine, note: C5, duration: 0.3"),
        Note("shape: triangle, note: C5, duration: 0.3"),
        Note("shape: square, note: C3, attack: 0.005, duration: 0.3"),
        Note("shape: noise, lowpass: 400, lowpassEnd: 4000, duration: 0.3"),
        Note("note: C5, duration: 0.3, glide: 12, vibrato: {rate: 6, depth: 0.5}"),
        // Cut off while held at full loudness.
        "version: 1\nlength: 0.2\n" + Note("shape: square, note: C3, duration: 1").substr(11),
        "version: 1\nvoices:\n  bell: {echo: {delay: 0.1, feedback: 0.6, mix: 0.8}}\n"
        "notes:\n  - {voice: bell, note: E6, duration: 0.2}\n",
    };
    for (auto& text : cases) {
        Samples samples = Render(text);
        // Also keeps the reads of the first and last samples, and the subtraction of a millisecond
        // below, in range.
        ASSERT_GT(samples.size(), 100u) << text;
        EXPECT_EQ(samples.front(), 0) << text;
        EXPECT_EQ(samples.back(), 0) << text;
        // A millisecond from either edge, the sound is still only on its way in or out.
        const std::size_t millisecond = 22;
        // A millisecond is 22 of the 22050 samples in a second, so these cases must keep the
        // default rate. A quarter of full scale is 8191.
        EXPECT_LT(Loudest(samples, 0, millisecond), 32767 / 4) << text;
        EXPECT_LT(Loudest(samples, samples.size() - millisecond, samples.size()), 32767 / 4)
            << text;
    }
}

TEST(Envelope, RisesFromAndFallsToSilenceWithoutJumps) {
    struct Case {
        synth::Envelope envelope;
        double held;
    } cases[] = {
        {{0.01, 0.1, 0.8, 0.1}, 0.5}, {{0.05, 0.1, 0.8, 0.2}, 0.02}, // let go during the attack
        {{0.01, 0.2, 0.5, 0.1}, 0.1},                                // let go during the decay
        {{0.002, 0.3, 0, 0.05}, 0.5},                                // died away while still held
        {{0.01, 0.1, 1, 0.001}, 0.3},
    };
    for (auto& c : cases) {
        const synth::Envelope& e = c.envelope;
        // The release runs from the moment the note is let go, whichever part of the envelope it
        // was in by then.
        const double end = c.held + e.release;
        EXPECT_EQ(e.Level(0, c.held), 0);
        EXPECT_NEAR(e.Level(end, c.held), 0, 1e-9);
        // No curve of the envelope is steeper than its attack, or twice its decay or release.
        const double dt = 1e-5;
        // For the first case this is 1 / 0.01 + 2 / 0.1 + 2 / 0.1 = 140 a second, so a step of
        // 0.00001 s may change the level by 0.0014. A sudden jump of even 0.01 is far above that.
        const double steepest = 1 / e.attack + 2 / e.decay + 2 / e.release;
        double largest = 0;
        // Goes on a little past the end, so that a jump at the very moment the release is over is
        // seen too.
        for (double t = 0; t < end + 0.01; t += dt)
            largest = std::max(largest, std::abs(e.Level(t + dt, c.held) - e.Level(t, c.held)));
        EXPECT_LE(largest, steepest * dt * 1.01) << c.held;
    }
}

TEST(Synth, EchoDiesAwayBeforeTheEnd) {
    // At a feedback of 0.7 a repeat takes 15 rounds to fall below a 200th, as 0.7 to the 15th is
    // 0.0047. With 0.2 s between repeats that is 3 s, so the sound has to run on long after its
    // 0.2 s note.
    Samples samples = Render("version: 1\nvoices:\n  bell: {decay: 0.2, sustain: 0, echo: "
                             "{delay: 0.2, feedback: 0.7, mix: 0.9}}\n"
                             "notes:\n  - {voice: bell, note: E5, duration: 0.2}\n");
    const std::size_t end = samples.size();
    // Before the final fade, the last repeats are far below the note.
    EXPECT_LT(Loudest(samples, end - 2205, end - 221), Loudest(samples, 0, end) / 200);
}

TEST(Synth, LoopsFlowFromTheEndIntoTheStart) {
    // The first note is held from 0.8 s to 1.2 s and released until 1.5 s, so in a loop of 1 s its
    // last half second belongs at the start. In the second, the note at 0.7 s repeats every 0.15
    // s, so its echo at 1 s falls on the very beginning.
    const std::string cases[] = {
        // A note held across the end of the loop.
        "version: 1\nloop: true\nlength: 1\n" +
            Note("shape: triangle, note: A4, start: 0.8, duration: 0.4, release: 0.3").substr(11),
        // Echoes of a note near the end come back at the start.
        "version: 1\nloop: true\nlength: 1\nvoices:\n  bell: {decay: 0.2, sustain: 0, "
        "echo: {delay: 0.15, feedback: 0.5, mix: 0.6}}\n"
        "notes:\n  - {voice: bell, note: E5, start: 0.7, duration: 0.2}\n",
    };
    for (auto& text : cases) {
        Samples samples = Render(text);
        ASSERT_EQ(samples.size(), 22050u);
        const int step = LargestStep(samples);
        // The last sample is followed by the first when the loop plays, so the step between them
        // may be no larger than the largest step inside the sound.
        EXPECT_LE(std::abs(samples.back() - samples.front()), step) << text;
        const int front = samples.front();
        // A start at exactly zero counts, as does a change of sign just before the first sample or
        // just after it.
        EXPECT_TRUE(front == 0 || (front < 0) != (samples.back() < 0) ||
                    (front < 0) != (samples[1] < 0))
            << "the loop starts at a zero crossing: " << text;
        EXPECT_GT(Loudest(samples, 0, 2205), Loudest(samples, 0, samples.size()) / 10)
            << "what runs past the end sounds at the start: " << text;
    }
}

TEST(Synth, SameDescriptionAndSeedGiveTheSameSound) {
    // The noise note and the scattered drops are the parts that chance can shape; everything but
    // the seed stays the same between calls.
    auto text = [](int seed) {
        return "version: 1\nseed: " + std::to_string(seed) +
               "\nvoices:\n  drop: {decay: 0.05, sustain: 0, glide: 7}\n"
               "notes:\n  - {shape: noise, lowpass: 2000, duration: 0.3}\n"
               "scatter:\n  - {voice: drop, count: 8, span: 0.5, low: C5, high: C6, "
               "duration: 0.05}\n";
    };
    Samples first = Render(text(7));
    EXPECT_EQ(Render(text(7)), first);
    EXPECT_NE(Render(text(8)), first);
}

TEST(Synth, LoudestSampleIsAtThePeakLevel) {
    struct Case {
        std::string peak;
        // Full scale times 10 to the power of peak / 20: for -3 dB that is 32767 * 0.708 = 23197.
        int level;
    } cases[] = {{"-3", 23197}, {"-6", 16423}, {"0", 32767}};
    for (auto& c : cases) {
        // A chord whose notes add up to far more than full scale before it is scaled.
        Samples samples = Render("version: 1\npeak: " + c.peak +
                                 "\ntempo: 60\ntracks:\n  - {bars: ['C4+E4+G4+C5:1']}\n");
        EXPECT_NEAR(Loudest(samples, 0, samples.size()), c.level, 1) << c.peak;
    }
}

TEST(Synth, NotesSoundAtTheirPitchAndOnTheBeat) {
    struct Case {
        std::string fields;
        // The part of the sound that is measured, in seconds, away from the attack and the end.
        // For the vibrato, 0.6 s at 5 swings a second is three whole swings, so the ups and downs
        // even out around 440.
        double from, to;
        double hertz;
    } cases[] = {
        {"note: A4, duration: 1, sustain: 1", 0.2, 0.8, 440},
        {"freq: 300, duration: 1, sustain: 1", 0.2, 0.8, 300},
        {"shape: triangle, note: A3, duration: 1, sustain: 1", 0.2, 0.8, 220},
        // An octave up by the end of the held note, and there through the release.
        {"note: A4, duration: 0.5, sustain: 1, glide: 12, release: 0.6", 0.55, 1.05, 880},
        {"note: A4, duration: 1, sustain: 1, vibrato: {rate: 5, depth: 1}", 0.2, 0.8, 440},
    };
    for (auto& c : cases) {
        Samples samples = Render(Note(c.fields));
        // Passes are counted whole, which makes steps of 1.7 Hz in a window of 0.6 s and 2 Hz in
        // one of 0.5 s. A tolerance of 3 allows one miscount.
        EXPECT_NEAR(Frequency(samples, c.from, c.to, 22050), c.hertz, 3) << c.fields;
    }
    // At 120 beats a minute, the note after a one-beat rest starts half a second in.
    Samples samples = Render("version: 1\ntempo: 120\ntracks:\n  - {bars: ['-:1 A4:1']}\n");
    auto first = std::find_if(samples.begin(), samples.end(), [](auto s) { return s != 0; });
    // Half a second is 11025 samples. The note itself begins at silence, so the first sample that
    // is not zero may come slightly later.
    EXPECT_NEAR(first - samples.begin(), 11025, 2);
}

TEST(Synth, FaultsNameTheirLine) {
    struct Case {
        std::string text;
        int line;
        std::string message;
    } cases[] = {
        {Note("shape: saw, note: C4, duration: 1"), 3, "unknown oscillator 'saw'"},
        {Note("note: C4, duration: -0.5"), 3, "duration must be positive"},
        {Note("note: C4"), 3, "needs its duration"},
        {Note("duration: 1"), 3, "needs a pitch"},
        {Note("note: H4, duration: 1"), 3, "no note named 'H4'"},
        {Note("note: C, duration: 1"), 3, "no note named 'C'"},
        {Note("note: C4, freq: 200, duration: 1"), 3, "not both"},
        {Note("note: C4, duration: long"), 3, "'long' is not a number"},
        {Note("note: C4, duraton: 1"), 3, "unknown key 'duraton'"},
        {Note("note: C4, duration: 1, attack: 0"), 3, "attack must be at least"},
        {Note("voice: harp, note: C4, duration: 1"), 3, "no voice named 'harp'"},
        {"version: 1\nvoices:\n  bell:\n    echo: {delay: 0.2, feedback: 1}\n"
         "notes:\n  - {voice: bell, note: C4, duration: 1}\n",
         4, "feedback must be below 1"},
        {"version: 1\ntempo: 100\ntracks:\n  - bars:\n      - C4:1 E4:1\n      - G4:1 X4:1\n", 6,
         "no note named 'X4'"},
        {"version: 1\ntempo: 100\ntracks:\n  - bars:\n      - C4:1 E4\n", 5, "step 'E4'"},
        {"version: 1\ntracks:\n  - bars: [C4:1]\n", 3, "tempo"},
        {"version: 1\ntempo: 100\ntracks:\n  - bars: [C4:1 x:1]\n", 4, "'x' is a hit of noise"},
        {"version: 1\nloop: true\n" + Note("note: C4, duration: 1").substr(11), 1,
         "a loop needs its length"},
        {"version: 1\nrate: 48000\n" + Note("note: C4, duration: 1").substr(11), 2, "rate"},
        {"notes:\n  - {note: C4, duration: 1}\n", 1, "version"},
        {"version: 1\nnotes: []\n", 1, "no notes"},
        {"", 1, "a sound description is a map"},
        {"version: 1\nnotes:\n  - {note: C4, duration: 1\n", 4, ""},
    };
    for (auto& c : cases) {
        // A new fault for each case, so no line or message is left over from the one before.
        synth::SoundFault fault;
        EXPECT_FALSE(synth::ReadSound(c.text, fault)) << c.text;
        EXPECT_EQ(fault.line, c.line) << c.text << fault.message;
        EXPECT_NE(fault.message.find(c.message), std::string::npos) << fault.message;
    }
}

TEST(NoteFrequency, NamesAccidentalsAndOctaves) {
    struct Case {
        const char* name;
        double hertz; // 0: no such note
    } cases[] = {
        {"A4", 440},     {"A3", 220},      {"C4", 261.626}, {"C#4", 277.183}, {"Db4", 277.183},
        {"B3", 246.942}, {"E#4", 349.228}, {"F4", 349.228}, {"C0", 16.352},   {"", 0},
        {"H4", 0},       {"C", 0},         {"c4", 0},       {"C#", 0},        {"Cx4", 0},
        {"C10", 0},      {"C-1", 0},       {"A4 ", 0},
    };
    for (auto& c : cases) {
        // Each semitone multiplies by the twelfth root of 2 from A4 = 440, so C4, nine semitones
        // below, is 261.626. E#4 and F4 are the same key and share one frequency.
        auto hertz = synth::NoteFrequency(c.name);
        if (c.hertz == 0)
            EXPECT_FALSE(hertz) << c.name;
        else
            EXPECT_NEAR(hertz.value_or(0), c.hertz, 0.001) << c.name;
    }
}

// Every sound of the game is made by the synthesiser and is in step with its description.
TEST(Synth, GameSoundsAreRenderedFromTheirDescriptions) {
    const fs::path descriptions = fs::path(MOONBREW_CONTENT_DIR) / "../tools/synth/sounds";
    const fs::path sounds = fs::path(MOONBREW_CONTENT_DIR) / "resources/Sounds";
    int described = 0;
    for (auto& entry : fs::recursive_directory_iterator(descriptions)) {
        if (entry.path().extension() != ".yaml") continue;
        ++described;
        // The path below the descriptions folder is kept, so a/b.yaml stands for a/b.wav below the
        // sounds folder.
        fs::path relative = fs::relative(entry.path(), descriptions);
        synth::SoundFault fault;
        auto sound = synth::ReadSound(FileText(entry.path()), fault);
        ASSERT_TRUE(sound) << relative << ":" << fault.line << ": " << fault.message;
        const Samples samples = synth::RenderSound(*sound);
        std::string expected = synth::SoundFile(samples, *sound);
        std::string committed = FileText(sounds / fs::path(relative).replace_extension(".wav"));
        // A missing sound file reads as empty and stops here. Equal sizes also keep the byte by
        // byte reads below in range.
        ASSERT_EQ(committed.size(), expected.size()) << relative << " needs rendering again";
        if (sound->adpcm) {
            // Coded sound holds no sample exactly: it must stay close to what it codes.
            EXPECT_EQ(committed.substr(0, adpcmHeader), expected.substr(0, adpcmHeader));
            EXPECT_LT(Rms(samples, AdpcmSamples(committed)), 0.05 * Rms(samples, {}))
                << relative << " needs rendering again";
            // The bytes after an ADPCM header are packed codes, so the comparison of 16-bit
            // samples below does not apply to them.
            continue;
        }
        EXPECT_EQ(committed.substr(0, 44), expected.substr(0, 44)) << relative;
        // Another compiler may round a sample the other way; anything more is a change.
        int largest = 0;
        // Samples start after the 44 header bytes, two bytes each. The cast to 16 bits brings back
        // the sign: 0xfffe becomes -2, so -2 and 1 differ by 3 and not by 65533.
        for (std::size_t at = 44; at + 1 < expected.size(); at += 2)
            largest =
                std::max(largest, std::abs(static_cast<std::int16_t>(Field(committed, at, 2)) -
                                           static_cast<std::int16_t>(Field(expected, at, 2))));
        EXPECT_LE(largest, 1) << relative << " needs rendering again";
    }
    // The other direction: each file in the sounds folder must lead back to a description.
    int rendered = 0;
    for (auto& entry : fs::recursive_directory_iterator(sounds)) {
        if (!entry.is_regular_file()) continue;
        ++rendered;
        fs::path description =
            descriptions / fs::relative(entry.path(), sounds).replace_extension(".yaml");
        EXPECT_TRUE(fs::exists(description)) << entry.path() << " has no description";
    }
    // With an empty descriptions folder the loop above would check nothing and still pass.
    EXPECT_GT(described, 0);
    // Two files that share a description, such as a.wav and a.ogg, both pass the check above; the
    // counts then differ.
    EXPECT_EQ(rendered, described);
}

} // namespace
