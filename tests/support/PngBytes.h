// A PNG file made byte by byte, for the picture loaders: the signature, a header chunk of the
// size given, an image-data chunk holding `data` when there is any, and the end chunk. The chunks'
// checksums are left zero, which nothing checks headless.
#pragma once

#include <cstdint>
#include <string>

inline std::string PngBytes(std::uint32_t width, std::uint32_t height,
                            const std::string& data = {}) {
    auto bigEndian = [](std::uint32_t value) {
        std::string bytes(4, '\0');
        for (int i = 3; i >= 0; --i, value >>= 8)
            bytes[i] = static_cast<char>(value & 0xff);
        return bytes;
    };
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" +
                      bigEndian(width) + bigEndian(height) +
                      std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0);
    if (!data.empty())
        png += bigEndian(static_cast<std::uint32_t>(data.size())) + "IDAT" + data + bigEndian(0);
    return png + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}
