/*
 * Expands one seed into four state words and steps them for each draw. The static functions use
 * the running engine's generator, so their callers share one sequence, and one extra draw shifts
 * the results that follow.
 */
#include "platform/services/Random.h"

#include "platform/Engine.h"

namespace platform {

namespace {

// Advances x itself, so four calls on one seed give four different words. At most one can be zero,
// which keeps the state off all zeros, where Next would stay stuck.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must be 1 to 63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& word : state)
        word = SplitMix(seed);
}

// xoshiro256**: our own generator, so results do not depend on the standard library.
std::uint64_t Random::Next() {
    std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::NextInt(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since the full int range spans 4294967295 and would overflow an
    // int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // With a span of 10 the limit ends in 610, a multiple of 10, and the six draws from there up
    // are thrown away.
    std::uint64_t draw;
    do
        draw = Next();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::NextFloat() {
    // 24 random bits over 2^24 - 1 reach both ends of [0, 1].
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int min, int max) {
    return Engine::Current().random.NextInt(min, max);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Engine::Current().random.NextFloat();
}

float Random::value() {
    return Engine::Current().random.NextFloat();
}

} // namespace platform
