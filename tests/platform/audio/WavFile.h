// Builds small PCM WAV files in memory for the loader and source tests.
#pragma once

#include <cstdint>
#include <string>

inline std::string LittleEndianBytes(std::uint32_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xff);
    return bytes;
}

inline std::string WavChunk(const std::string& id, const std::string& body) {
    std::string chunk = id + LittleEndianBytes(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2) chunk += '\0';
    return chunk;
}

// Silence of that many seconds; extra chunks go between the format and the data.
inline std::string WavFile(int rate, int channels, double seconds, const std::string& extra = {}) {
    const int bytesPerFrame = channels * 2;
    std::string format = LittleEndianBytes(1, 2) + LittleEndianBytes(channels, 2) +
                         LittleEndianBytes(rate, 4) + LittleEndianBytes(rate * bytesPerFrame, 4) +
                         LittleEndianBytes(bytesPerFrame, 2) + LittleEndianBytes(16, 2);
    std::string data(static_cast<std::size_t>(seconds * rate) * bytesPerFrame, '\0');
    std::string body = "WAVE" + WavChunk("fmt ", format) + extra + WavChunk("data", data);
    return "RIFF" + LittleEndianBytes(static_cast<std::uint32_t>(body.size()), 4) + body;
}
