/*
 * Encodes 16-bit samples as 4-bit codes in a WAV file, and decodes such data again. Both
 * directions run the same Predictor, so the encoder always knows what the decoder will hear and
 * corrects towards the next sample from there. Each block opens with an exact sample and the step
 * index, which lets it be decoded without the blocks before it.
 */
#include "synth/AdpcmWavFile.h"

#include <algorithm>
#include <array>

namespace synth {

namespace {

constexpr std::array<int, 89> steps{
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Codes 0 to 3 shrink the step by one entry, 4 to 7 grow it by up to eight. The second half
// repeats the first because the sign bit has no say.
constexpr std::array<int, 16> indexChange{-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// The predictor both ends share: the code moves the prediction and the step.
struct Predictor {
    int sample = 0;
    int index = 0;

    // Code 7 at index 8 (step 16) moves the sample by 2 + 16 + 8 + 4 = 30 and the index to 16
    // (step 34). The clamp to 88 keeps the index inside the table.
    int Apply(int code) {
        const int step = steps[static_cast<std::size_t>(index)];
        int delta = step >> 3;
        if (code & 4) delta += step;
        if (code & 2) delta += step >> 1;
        if (code & 1) delta += step >> 2;
        sample = std::clamp(code & 8 ? sample - delta : sample + delta, -32768, 32767);
        index = std::clamp(index + indexChange[static_cast<std::size_t>(code)], 0, 88);
        return sample;
    }

    // Takes off the step, its half and its quarter in turn. With step 16 a difference of 21 gives
    // code 5, which Apply turns into 22. Ending with Apply keeps the rounding error from adding
    // up, as the next difference is measured from the decoded value.
    int Encode(int wanted) {
        const int step = steps[static_cast<std::size_t>(index)];
        int difference = wanted - sample;
        int code = difference < 0 ? 8 : 0;
        difference = std::abs(difference);
        if (difference >= step) code |= 4, difference -= step;
        if (difference >= step >> 1) code |= 2, difference -= step >> 1;
        if (difference >= step >> 2) code |= 1;
        Apply(code);
        return code;
    }
};

// Writes the lowest byte first, as RIFF wants it.
void Put(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

} // namespace

std::string AdpcmWavFile(std::span<const std::int16_t> samples, int rate) {
    constexpr std::size_t blockSamples = adpcmBlockSamples;
    std::string data;
    Predictor predictor;
    for (std::size_t start = 0; start < samples.size(); start += blockSamples) {
        auto at = [&](std::size_t i) { return i < samples.size() ? samples[i] : 0; };
        // The prediction restarts from the exact sample, but the step index carries over from the
        // previous block.
        predictor.sample = samples[start];
        Put(data, static_cast<std::uint16_t>(samples[start]), 2);
        Put(data, static_cast<std::uint32_t>(predictor.index), 1);
        Put(data, 0, 1);
        for (std::size_t i = start + 1; i < start + blockSamples; i += 2) {
            // The earlier sample goes into the low half of the byte; the two calls must stay in
            // this order, as each moves the predictor.
            const int low = predictor.Encode(at(i));
            const int high = predictor.Encode(at(i + 1));
            data.push_back(static_cast<char>(low | high << 4));
        }
    }
    const auto dataSize = static_cast<std::uint32_t>(data.size());
    std::string bytes;
    bytes += "RIFF";
    // The form type, the fmt and fact chunks and the data header, then the data. Blocks are 512
    // bytes, so no padding byte is needed.
    Put(bytes, 4 + 28 + 12 + 8 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 20, 4);
    Put(bytes, 0x11, 2); // IMA ADPCM
    Put(bytes, 1, 2);    // mono
    Put(bytes, static_cast<std::uint32_t>(rate), 4);
    Put(bytes, static_cast<std::uint32_t>(rate * adpcmBlockBytes / adpcmBlockSamples), 4);
    Put(bytes, adpcmBlockBytes, 2);
    Put(bytes, 4, 2);
    Put(bytes, 2, 2);
    Put(bytes, adpcmBlockSamples, 2);
    bytes += "fact";
    Put(bytes, 4, 4);
    // The true count, without the silence that fills the last block.
    Put(bytes, static_cast<std::uint32_t>(samples.size()), 4);
    bytes += "data";
    Put(bytes, dataSize, 4);
    return bytes + data;
}

std::vector<std::int16_t> AdpcmDecode(std::span<const unsigned char> data) {
    std::vector<std::int16_t> samples;
    constexpr std::size_t block = adpcmBlockBytes;
    // A remainder too short for a block header is ignored. The filling is returned as well: 1018
    // encoded samples come back as 2034.
    for (std::size_t start = 0; start + 4 <= data.size(); start += block) {
        const std::size_t end = std::min(data.size(), start + block);
        Predictor predictor;
        predictor.sample = static_cast<std::int16_t>(data[start] | data[start + 1] << 8);
        // A larger index in the data would read past the step table.
        predictor.index = std::min<int>(data[start + 2], 88);
        samples.push_back(static_cast<std::int16_t>(predictor.sample));
        for (std::size_t at = start + 4; at < end; ++at) {
            samples.push_back(static_cast<std::int16_t>(predictor.Apply(data[at] & 15)));
            samples.push_back(static_cast<std::int16_t>(predictor.Apply(data[at] >> 4)));
        }
    }
    return samples;
}

} // namespace synth
