/*
 * Renders a Sound to 16-bit samples. The length is fixed first, then each note is added to its
 * bus, each used bus gets its echo, and the buses are summed. A loop is then turned to start at a
 * zero crossing, while other sounds are faded out, and the result is scaled to the wanted peak.
 * All notes draw from one seeded Random, so the order of the notes affects what noise they get.
 */
#include "synth/RenderSound.h"

#include "synth/LowPass.h"
#include "synth/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace synth {

namespace {

// The sound must reach silence before a cut, or the cut clicks.
constexpr double fadeOut = 0.01;

double Wave(Shape shape, double phase, Random& random) {
    switch (shape) {
    case Shape::Sine:
        return std::sin(2 * std::numbers::pi * phase);
    case Shape::Triangle:
        // The quarter shift makes the triangle start at 0 like the sine, reaching 1 at phase 0.25
        // and -1 at 0.75.
        return 1 - 4 * std::abs(phase + 0.25 - std::floor(phase + 0.25) - 0.5);
    case Shape::Square:
        return phase - std::floor(phase) < 0.5 ? 1 : -1;
    case Shape::Noise:
        return 2 * random.Unit() - 1;
    }
    return 0;
}

// A set length wins over the notes, which may then be cut off or, in a loop, wrap round. Either
// way there is at least one frame, so the modulo by the bus size is never by zero.
std::size_t Frames(const Sound& sound) {
    if (sound.length > 0) return std::max<long>(1, std::lround(sound.length * sound.rate));
    double end = 0;
    for (const Note& note : sound.notes)
        end = std::max(end, note.start + note.duration + note.voice.envelope.release +
                                sound.buses[note.bus].Tail());
    return static_cast<std::size_t>(std::ceil(end * sound.rate)) + 1;
}

void RenderNote(const Note& note, int rate, bool loop, Random& random, std::vector<float>& bus) {
    const Voice& voice = note.voice;
    const bool bends = voice.glide != 0 || voice.vibratoDepth != 0;
    const double cutoffEnd = voice.lowpassEnd > 0 ? voice.lowpassEnd : voice.lowpass;
    LowPass filter;
    if (voice.lowpass > 0) filter.SetCutoff(voice.lowpass, rate);
    const std::size_t first = static_cast<std::size_t>(std::lround(note.start * rate));
    const std::size_t count =
        static_cast<std::size_t>(std::ceil((note.duration + voice.envelope.release) * rate));
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        // In a loop, a release running past the end is added to the start, where the next round
        // will play it.
        if (loop)
            at %= bus.size();
        else if (at >= bus.size())
            break;
        double t = static_cast<double>(i) / rate;
        double held = std::min(1.0, t / note.duration);
        // The cutoff moves by equal ratios: from 4000 to 1000 Hz it is at 2000 halfway through the
        // held time, and it stays at the end value during the release.
        if (voice.lowpass > 0 && cutoffEnd != voice.lowpass)
            filter.SetCutoff(voice.lowpass * std::pow(cutoffEnd / voice.lowpass, held), rate);
        double sample = Wave(voice.shape, phase, random);
        if (voice.lowpass > 0) sample = filter.Process(static_cast<float>(sample));
        bus[at] +=
            static_cast<float>(sample * voice.volume * voice.envelope.Level(t, note.duration));
        double semitones = voice.glide * held;
        if (voice.vibratoDepth != 0)
            semitones +=
                voice.vibratoDepth * std::sin(2 * std::numbers::pi * voice.vibratoRate * t);
        // Adding up the phase keeps the wave continuous while the pitch bends. A glide of 12
        // semitones ends at twice the frequency.
        phase += (bends ? note.frequency * std::exp2(semitones / 12) : note.frequency) / rate;
        phase -= std::floor(phase);
    }
}

// A loop starts where its wave crosses zero, so that its first play does not click either.
void StartAtZeroCrossing(std::vector<float>& mix) {
    const std::size_t size = mix.size();
    for (std::size_t k = 0; k < size; ++k) {
        float before = mix[(k + size - 1) % size];
        // Goes on while both neighbours have the same sign. The last sample counts as the
        // neighbour of the first, since the loop joins there.
        if (mix[k] != 0 && (before < 0) == (mix[k] < 0)) continue;
        // Starts on the quieter side of the crossing: between -0.1 and 0.3 that is the -0.1.
        if (std::abs(before) < std::abs(mix[k])) k = (k + size - 1) % size;
        std::rotate(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(k), mix.end());
        return;
    }
}

} // namespace

std::vector<std::int16_t> RenderSound(const Sound& sound) {
    const std::size_t frames = Frames(sound);
    std::vector<std::vector<float>> buses(sound.buses.size());
    Random random(sound.seed);
    for (const Note& note : sound.notes) {
        std::vector<float>& bus = buses[note.bus];
        // Buses without notes stay empty and are skipped when mixing.
        if (bus.empty()) bus.assign(frames, 0.0f);
        RenderNote(note, sound.rate, sound.loop, random, bus);
    }
    std::vector<float> mix(frames, 0.0f);
    for (std::size_t i = 0; i < buses.size(); ++i) {
        if (buses[i].empty()) continue;
        sound.buses[i].Apply(buses[i], sound.rate, sound.loop);
        for (std::size_t at = 0; at < frames; ++at)
            mix[at] += buses[i][at];
    }
    if (sound.loop) {
        StartAtZeroCrossing(mix);
    } else {
        // At 44100 Hz the last 441 samples ramp down and the final one is exactly 0; a shorter
        // sound fades over its whole length.
        std::size_t fade = std::min(frames, static_cast<std::size_t>(fadeOut * sound.rate));
        for (std::size_t i = 0; i < fade; ++i)
            mix[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    float loudest = 0;
    for (float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    // The peak is in decibels relative to full scale: -6 puts the loudest sample at about 16422.
    // Silence gets a gain of 0 instead of a division by zero.
    const double gain = loudest > 0 ? std::pow(10.0, sound.peak / 20) * 32767 / loudest : 0;
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] =
            static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * gain), -32767L, 32767L));
    return samples;
}

} // namespace synth
