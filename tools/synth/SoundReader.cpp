/*
 * Turns the YAML text of a sound description into a Sound, or into a fault with a line number. A
 * Reader walks the document through ReadMap, which hands each value to the setter of its key; the
 * setters check the value and store it. Whatever depends on other keys is kept as a node and read
 * after the top-level pass, voices first, so the order of keys in the file does not matter. Each
 * check stops at the first fault by throwing through Fail, and ReadSound turns that exception, or
 * one of yaml-cpp's own, into the caller's SoundFault.
 */
#include "synth/SoundReader.h"

#include "synth/NoteName.h"
#include "synth/Random.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace synth {

namespace {

// Shorter attacks and releases than this click.
constexpr double shortestRamp = 0.001;

// Thrown by Fail and caught in ReadSound, so it does not leave this file. The line counts from 1,
// as editors do.
struct Failure {
    int line;
    std::string message;
};

[[noreturn]] void Fail(const YAML::Node& node, std::string message) {
    // An empty document has no position; its fault is on the first line.
    throw Failure{std::max(1, node.Mark().line + 1), std::move(message)};
}

// Streams drop trailing zeros, so a message says 0.001 where std::to_string would give 0.001000.
std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A list, map or empty value skips the conversion and fails the second check. That check also
// refuses .inf and .nan, which YAML takes as numbers, so callers can compare the result without
// minding NaN.
double Number(const YAML::Node& node) {
    double value = 0;
    try {
        if (node.IsScalar()) value = node.as<double>();
    } catch (const YAML::BadConversion&) {
        Fail(node, "'" + node.Scalar() + "' is not a number");
    }
    if (!node.IsScalar() || !std::isfinite(value)) Fail(node, "expected a number");
    return value;
}

double AtLeast(const YAML::Node& node, double low, std::string_view what) {
    double value = Number(node);
    if (value < low) Fail(node, std::string(what) + " must be at least " + Text(low));
    return value;
}

// Zero is refused because several fields use it for "not given": the sound's length, the tempo, an
// echo's delay and the low-pass cutoffs.
double Positive(const YAML::Node& node, std::string_view what) {
    double value = Number(node);
    if (value <= 0) Fail(node, std::string(what) + " must be positive");
    return value;
}

// With reachesOne the range includes 1, as for sustain; without it 1 itself is a fault, as for
// feedback, where 0.99 passes and 1 does not.
double Fraction(const YAML::Node& node, std::string_view what, bool reachesOne) {
    double value = AtLeast(node, 0, what);
    if (reachesOne ? value > 1 : value >= 1)
        Fail(node, std::string(what) + (reachesOne ? " must be at most 1" : " must be below 1"));
    return value;
}

std::string Word(const YAML::Node& node) {
    if (!node.IsScalar()) Fail(node, "expected a word");
    return node.Scalar();
}

double Frequency(const YAML::Node& node) {
    std::string name = Word(node);
    auto frequency = NoteFrequency(name);
    if (!frequency) Fail(node, "no note named '" + name + "'");
    return *frequency;
}

// The map is built on the first call and then shared. Names must match exactly, so "Sine" is a
// fault.
Shape ShapeOf(const YAML::Node& node) {
    static const std::map<std::string, Shape, std::less<>> shapes = {{"sine", Shape::Sine},
                                                                     {"triangle", Shape::Triangle},
                                                                     {"square", Shape::Square},
                                                                     {"noise", Shape::Noise}};
    std::string name = Word(node);
    auto found = shapes.find(name);
    if (found == shapes.end())
        Fail(node, "unknown oscillator '" + name + "' (sine, triangle, square or noise)");
    return found->second;
}

using Setter = std::function<void(const YAML::Node&)>;
// A value that the map may or may not give.
using Given = std::optional<YAML::Node>;

// Reads every entry of a map through the setter of its key; any other key is a fault.
void ReadMap(const YAML::Node& map, const std::map<std::string, Setter, std::less<>>& setters) {
    if (!map.IsMap()) Fail(map, "expected a map of keys and values");
    // Setters run in the order of the file, so one must not rely on another key having been read.
    // Checks across keys belong after this call.
    for (auto entry : map) {
        std::string key = Word(entry.first);
        auto setter = setters.find(key);
        // The fault is placed at the key, not at its value, which may start on a later line.
        if (setter == setters.end()) Fail(entry.first, "unknown key '" + key + "'");
        setter->second(entry.second);
    }
}

// The setters hold references into the voice they are given, so it must outlive them and stay
// where it is. They write only the keys that appear, which lets a note change one value of a named
// voice and keep the rest.
std::map<std::string, Setter, std::less<>> VoiceSetters(Voice& voice) {
    Envelope& envelope = voice.envelope;
    return {
        {"shape", [&](auto& node) { voice.shape = ShapeOf(node); }},
        {"attack", [&](auto& node) { envelope.attack = AtLeast(node, shortestRamp, "attack"); }},
        {"decay", [&](auto& node) { envelope.decay = Positive(node, "decay"); }},
        {"sustain", [&](auto& node) { envelope.sustain = Fraction(node, "sustain", true); }},
        {"release", [&](auto& node) { envelope.release = AtLeast(node, shortestRamp, "release"); }},
        {"volume", [&](auto& node) { voice.volume = AtLeast(node, 0, "volume"); }},
        {"glide", [&](auto& node) { voice.glide = Number(node); }},
        {"vibrato",
         [&](auto& node) {
             // A nested map merges the same way: a note that gives only the depth keeps the rate
             // of its named voice.
             ReadMap(node,
                     {{"rate", [&](auto& value) { voice.vibratoRate = Positive(value, "rate"); }},
                      {"depth",
                       [&](auto& value) { voice.vibratoDepth = AtLeast(value, 0, "depth"); }}});
         }},
        {"lowpass", [&](auto& node) { voice.lowpass = Positive(node, "lowpass"); }},
        {"lowpassEnd", [&](auto& node) { voice.lowpassEnd = Positive(node, "lowpassEnd"); }},
    };
}

// Good for one document: the members gather state during Read, which moves the sound out at the
// end.
class Reader {
public:
    Sound Read(const YAML::Node& root) {
        if (!root.IsMap()) Fail(root, "a sound description is a map of keys and values");
        Given version, voices, notes, tracks, scatter;
        // Keeps a handle to the node for later. These five values need the seed, the tempo or the
        // voices, which may stand further down in the file.
        auto keep = [](Given& into) { return [&into](auto& node) { into.emplace(node); }; };
        ReadMap(root, {
                          {"version", keep(version)},
                          {"rate", [&](auto& node) { sound.rate = Rate(node); }},
                          {"seed",
                           [&](auto& node) {
                               sound.seed = static_cast<std::uint32_t>(AtLeast(node, 0, "seed"));
                           }},
                          {"peak", [&](auto& node) { sound.peak = Peak(node); }},
                          {"length", [&](auto& node) { sound.length = Positive(node, "length"); }},
                          {"loop", [&](auto& node) { sound.loop = Flag(node); }},
                          {"encoding", [&](auto& node) { sound.adpcm = Adpcm(node); }},
                          {"tempo", [&](auto& node) { tempo = Positive(node, "tempo"); }},
                          {"voices", keep(voices)},
                          {"notes", keep(notes)},
                          {"tracks", keep(tracks)},
                          {"scatter", keep(scatter)},
                      });
        // Runs after the whole map was read, so an unknown key or a bad simple value is reported
        // before a wrong version. Without the key, the fault falls on the root.
        if (!version || Number(*version) != 1) Fail(version.value_or(root), "expected version: 1");
        // A length of 0 can only mean that the key was absent, since its setter refuses 0.
        if (sound.loop && sound.length == 0) Fail(root, "a loop needs its length");
        // Must come after the top-level pass, which may have set the seed, and before ReadScatter
        // draws from it.
        random = Random(sound.seed);
        // Notes, tracks and scatters look voices up by name, so the voices have to be known first.
        if (voices) ReadVoices(*voices);
        for (auto node : List(notes))
            ReadNote(node);
        for (auto node : List(tracks))
            ReadTrack(node);
        for (auto node : List(scatter))
            ReadScatter(node);
        if (sound.notes.empty()) Fail(root, "the sound has no notes");
        // A member is not moved by a plain return; without std::move the notes and buses would be
        // copied.
        return std::move(sound);
    }

private:
    // A voice with the index in sound.buses of the bus its notes are mixed on.
    struct NamedVoice {
        Voice voice;
        int bus = 0;
    };

    // The comparisons are exact because whole numbers of this size have exact doubles; for the
    // same reason the cast loses nothing.
    static int Rate(const YAML::Node& node) {
        double rate = Number(node);
        if (rate != 16000 && rate != 22050 && rate != 44100)
            Fail(node, "rate must be 16000, 22050 or 44100");
        return static_cast<int>(rate);
    }

    static bool Adpcm(const YAML::Node& node) {
        const std::string encoding = node.IsScalar() ? node.Scalar() : "";
        if (encoding != "pcm" && encoding != "adpcm") Fail(node, "encoding must be pcm or adpcm");
        return encoding == "adpcm";
    }

    static double Peak(const YAML::Node& node) {
        double peak = Number(node);
        if (peak > 0) Fail(node, "peak must be at most 0 dBFS");
        return peak;
    }

    // yaml-cpp also takes words such as yes, no, on and off. A failed conversion falls through the
    // empty catch, so it gets the same message as a list or a map.
    static bool Flag(const YAML::Node& node) {
        try {
            if (node.IsScalar()) return node.as<bool>();
        } catch (const YAML::BadConversion&) {
        }
        Fail(node, "expected true or false");
    }

    // An absent key gives an empty list, so the loops in Read simply do nothing. A key with
    // nothing after it is present but no sequence, and is a fault.
    static YAML::Node List(const Given& node) {
        if (!node) return YAML::Node(YAML::NodeType::Sequence);
        if (!node->IsSequence()) Fail(*node, "expected a list");
        return *node;
    }

    void ReadVoices(const YAML::Node& voices) {
        if (!voices.IsMap()) Fail(voices, "expected a map of voices by name");
        for (auto entry : voices) {
            // The index is taken before the push_back below. With only the dry bus 0 there, the
            // first voice gets bus 1, the second bus 2.
            NamedVoice named{Voice{}, static_cast<int>(sound.buses.size())};
            Echo echo;
            auto setters = VoiceSetters(named.voice);
            // Only a named voice takes an echo, since it belongs to the bus and not to the note;
            // in a note, track or scatter the key is unknown.
            setters["echo"] = [&](auto& node) { echo = ReadEcho(node); };
            ReadMap(entry.second, setters);
            // Done for voices without an echo too, or the indexes of later voices would no longer
            // match their buses.
            sound.buses.push_back(echo);
            this->voices[Word(entry.first)] = named;
        }
    }

    static Echo ReadEcho(const YAML::Node& node) {
        Echo echo;
        ReadMap(node, {{"delay", [&](auto& value) { echo.delay = Positive(value, "delay"); }},
                       {"feedback",
                        [&](auto& value) { echo.feedback = Fraction(value, "feedback", false); }},
                       {"mix", [&](auto& value) { echo.mix = AtLeast(value, 0, "mix"); }}});
        // The setter refuses 0, so 0 here means that no delay was given.
        if (echo.delay == 0) Fail(node, "an echo needs its delay");
        return echo;
    }

    // A note's voice is a named voice (or the plain one) with the note's own voice keys on top;
    // its other keys go through `extra`.
    Note NoteOf(const YAML::Node& map, std::map<std::string, Setter, std::less<>> extra) {
        Note note;
        // The named voice is copied before any key is read, so the note's own keys win even when
        // they stand above "voice". What is not a map skips this and gets its fault from ReadMap.
        if (map.IsMap() && map["voice"]) {
            auto named = voices.find(Word(map["voice"]));
            if (named == voices.end())
                Fail(map["voice"], "no voice named '" + map["voice"].Scalar() + "'");
            note.voice = named->second.voice;
            note.bus = named->second.bus;
        }
        auto setters = VoiceSetters(note.voice);
        // Already handled above; the empty setter keeps ReadMap from calling the key unknown.
        setters["voice"] = [](auto&) {};
        // merge leaves keys that are already there alone, so an extra key named like a voice key
        // would never be called.
        setters.merge(extra);
        ReadMap(map, setters);
        return note;
    }

    void ReadNote(const YAML::Node& map) {
        Given name, frequency, duration;
        // Kept apart from the note, which does not exist until NoteOf returns.
        double start = 0;
        Note note = NoteOf(map, {{"note", [&](auto& node) { name.emplace(node); }},
                                 {"freq", [&](auto& node) { frequency.emplace(node); }},
                                 {"start", [&](auto& node) { start = AtLeast(node, 0, "start"); }},
                                 {"duration", [&](auto& node) { duration.emplace(node); }}});
        if (name && frequency) Fail(map, "give the note or its freq, not both");
        if (name) note.frequency = Frequency(*name);
        if (frequency) note.frequency = Positive(*frequency, "freq");
        // Has to wait for NoteOf, as the shape may come from the named voice or from the note
        // itself. Noise may go without a pitch.
        if (!name && !frequency && note.voice.shape != Shape::Noise)
            Fail(map, "the note needs a pitch: note or freq");
        if (!duration) Fail(map, "the note needs its duration");
        note.start = start;
        note.duration = Positive(*duration, "duration");
        sound.notes.push_back(note);
    }

    // Steps of a track are "PITCH:BEATS": PITCH is a note name, several joined by "+", "-" for
    // a rest or "x" for a hit of noise.
    void ReadTrack(const YAML::Node& map) {
        // The start of a track counts in beats, not in seconds as in ReadNote and ReadScatter: at
        // tempo 120, start 4 is 2 seconds in.
        double start = 0;
        int repeat = 1;
        Given bars;
        Note base = NoteOf(
            map,
            {{"start", [&](auto& node) { start = AtLeast(node, 0, "start"); }},
             {"repeat", [&](auto& node) { repeat = static_cast<int>(AtLeast(node, 1, "repeat")); }},
             {"bars", [&](auto& node) { bars.emplace(node); }}});
        if (tempo == 0) Fail(map, "tracks need the sound's tempo");
        if (!bars || !bars->IsSequence())
            Fail(bars.value_or(map), "the track needs its bars, a list");
        // Seconds per beat: 0.5 at tempo 120.
        const double beat = 60 / tempo;
        // Position in beats, carried over bars and repeats, so each round starts where the last
        // one ended.
        double at = start;
        for (int round = 0; round < repeat; ++round)
            for (auto bar : *bars) {
                std::istringstream steps(Word(bar));
                for (std::string step; steps >> step;) {
                    auto colon = step.find(':');
                    double beats = 0;
                    const char* end = step.data() + step.size();
                    // The missing colon must be tested first, because npos + 1 wraps to 0 and the
                    // whole step would be parsed. Comparing with end refuses trailing text, as in
                    // "C4:1x". A number out of range leaves beats at 0, and the negated test
                    // refuses that and NaN.
                    if (colon == std::string::npos ||
                        std::from_chars(step.data() + colon + 1, end, beats).ptr != end ||
                        !(beats > 0))
                        Fail(bar, "step '" + step + "' is not PITCH:BEATS with BEATS above 0");
                    std::string pitches = step.substr(0, colon);
                    // "C4+E4" gives C4 with from moving to 3, then E4 with from moving to 6, past
                    // the size of 5, which ends the loop. The <= lets an empty pitch, as after a
                    // trailing "+", reach the lookup instead of being dropped.
                    for (std::size_t from = 0; pitches != "-" && from <= pitches.size();) {
                        std::size_t plus = std::min(pitches.find('+', from), pitches.size());
                        std::string pitch = pitches.substr(from, plus - from);
                        Note note = base;
                        if (pitch == "x" && base.voice.shape != Shape::Noise)
                            Fail(bar, "'x' is a hit of noise, and this voice has a pitch");
                        if (pitch != "x") {
                            auto frequency = NoteFrequency(pitch);
                            if (!frequency) Fail(bar, "no note named '" + pitch + "'");
                            note.frequency = *frequency;
                        }
                        note.start = at * beat;
                        note.duration = beats * beat;
                        sound.notes.push_back(note);
                        from = plus + 1;
                    }
                    // Once per step, after all notes of a chord, and for rests too. At tempo 120,
                    // "C4:1 -:0.5 E4:1" puts E4 at beat 1.5, or 0.75 seconds.
                    at += beats;
                }
            }
    }

    // Notes at random times and pitches: bubbles, sparkles, drops.
    void ReadScatter(const YAML::Node& map) {
        Given low, high, duration;
        double start = 0;
        double span = 0;
        int count = 0;
        Note base = NoteOf(
            map,
            {{"count", [&](auto& node) { count = static_cast<int>(AtLeast(node, 1, "count")); }},
             {"start", [&](auto& node) { start = AtLeast(node, 0, "start"); }},
             {"span", [&](auto& node) { span = AtLeast(node, 0, "span"); }},
             {"low", [&](auto& node) { low.emplace(node); }},
             {"high", [&](auto& node) { high.emplace(node); }},
             {"duration", [&](auto& node) { duration.emplace(node); }}});
        if (count == 0) Fail(map, "the scatter needs its count");
        if (!duration) Fail(map, "the scatter needs its duration");
        base.duration = Positive(*duration, "duration");
        bool pitched = base.voice.shape != Shape::Noise;
        if (pitched && (!low || !high)) Fail(map, "the scatter needs its low and high notes");
        double lowest = pitched ? Frequency(*low) : 0;
        double highest = pitched ? Frequency(*high) : 0;
        // Without a pitch both are 0, so this cannot fire and an absent high is not dereferenced.
        if (highest < lowest) Fail(*high, "high is below low");
        for (int i = 0; i < count; ++i) {
            Note note = base;
            // The order of the draws, start, then pitch, then volume, is part of the result:
            // changing it, or adding one, changes what an existing seed renders.
            note.start = start + span * random.Unit();
            // Even in pitch rather than in Hz: between 220 and 880, a draw of 0.5 gives 220 *
            // 4^0.5 = 440, not 550.
            note.frequency = pitched ? lowest * std::pow(highest / lowest, random.Unit()) : 0;
            // Each a little softer or louder, as drops and bubbles are.
            note.voice.volume *= 0.4 + 0.6 * random.Unit();
            sound.notes.push_back(note);
        }
    }

    Sound sound;
    // Beats per minute; 0 until the key is read, which ReadTrack takes as missing.
    double tempo = 0;
    std::map<std::string, NamedVoice, std::less<>> voices;
    // A placeholder until Read replaces it with one made from the sound's seed.
    Random random{1};
};

} // namespace

// The fault is written only on failure; on success the caller's value stays as it was.
std::optional<Sound> ReadSound(std::string_view text, SoundFault& fault) {
    try {
        return Reader().Read(YAML::Load(std::string(text)));
    } catch (const Failure& failure) {
        fault = {failure.line, failure.message};
    } catch (const YAML::Exception& failure) {
        fault = {failure.mark.line + 1, failure.msg};
    }
    return {};
}

} // namespace synth
