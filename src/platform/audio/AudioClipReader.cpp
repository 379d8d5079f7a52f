/*
 * Works out a sound's channels, sample rate and length from its container alone. Wav walks the
 * RIFF chunks up to the sound data; OggVorbis takes the format from the first page and the length
 * from the last. Both read at absolute offsets through ReadAt, so the stream must be seekable, and
 * its position afterwards means nothing. Failures go through Fail, which sets the problem and
 * gives null. The clip's file name is left for the caller to fill in.
 */
#include "platform/audio/AudioClipReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

namespace {

// The largest Ogg page: a 27-byte header, 255 lacing values and 255 segments of 255 bytes.
constexpr std::size_t maxOggPage = 27 + 255 + 255 * 255;

// A failed tellg gives -1, which becomes 0 here, so an unreadable stream is treated as an empty
// one and fails the format check.
std::uint64_t StreamSize(std::istream& in) {
    in.seekg(0, std::ios::end);
    auto end = in.tellg();
    return end < 0 ? 0 : static_cast<std::uint64_t>(end);
}

// Up to count bytes from the offset; fewer at the end of the stream.
std::string ReadAt(std::istream& in, std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    // A read that ran past the end leaves the stream failed, and every later seek and read would
    // fail too without this.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // After a short read gcount tells how much arrived: asking a 5-byte stream for 12 gives a
    // string of 5, which callers detect by its size.
    bytes.resize(in ? count : static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Builds the value from the highest byte down: 44 AC 00 00 in hex becomes 0xAC44, or 44100. The
// caller makes sure that at + width lies within the bytes.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::unique_ptr<AudioClip> Fail(std::string& problem, std::string why) {
    problem = std::move(why);
    return nullptr;
}

// Entry i is byte i pushed through eight steps of the polynomial division. For i = 1 the bit
// reaches the top after seven shifts, and the eighth leaves 0x04c11db7.
constexpr std::array<std::uint32_t, 256> OggCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t r = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            r = r & 0x80000000u ? r << 1 ^ 0x04c11db7u : r << 1;
        table[i] = r;
    }
    return table;
}

// Ogg's CRC-32: polynomial 0x04c11db7, not reflected, starting from zero.
std::uint32_t OggCrc(std::uint32_t crc, std::string_view bytes) {
    static constexpr auto table = OggCrcTable();
    for (unsigned char byte : bytes)
        crc = crc << 8 ^ table[(crc >> 24 ^ byte) & 0xff];
    return crc;
}

// The body is a view into the bytes given to PageAt, so that buffer must outlive the page.
struct OggPage {
    unsigned flags = 0;
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
    std::string_view body;

    static constexpr unsigned firstPage = 2;
    static constexpr unsigned lastPage = 4;
};

// The page starting at that offset, if it is whole and its checksum holds.
std::optional<OggPage> PageAt(std::string_view bytes, std::size_t at) {
    // The fixed header must be present before its fields are read; byte 4 is the stream structure
    // version, which must be 0.
    if (bytes.size() < at + 27 || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0) return {};
    std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    std::size_t headerSize = 27 + segments;
    if (bytes.size() < at + headerSize) return {};
    // The body's size is the sum of the lacing values: 255, 255 and 10 make 520 bytes.
    std::size_t bodySize = 0;
    for (std::size_t i = 0; i < segments; ++i)
        bodySize += static_cast<unsigned char>(bytes[at + 27 + i]);
    if (bytes.size() < at + headerSize + bodySize) return {};
    std::string_view page = bytes.substr(at, headerSize + bodySize);
    std::uint32_t crc = OggCrc(0, page.substr(0, 22));
    // The checksum is defined with its own four bytes taken as zero, so zeros stand in for bytes
    // 22 to 25. The explicit 4 matters: without it the view would stop at the first zero and be
    // empty.
    crc = OggCrc(crc, std::string_view("\0\0\0\0", 4));
    crc = OggCrc(crc, page.substr(26));
    if (crc != LittleEndian(page, 22, 4)) return {};
    return OggPage{static_cast<unsigned char>(page[5]), LittleEndian(page, 6, 8),
                   static_cast<std::uint32_t>(LittleEndian(page, 14, 4)), page.substr(headerSize)};
}

} // namespace

std::unique_ptr<AudioClip> AudioClipReader::Wav(std::istream& in, std::string& problem) {
    const std::uint64_t size = StreamSize(in);
    std::string riff = ReadAt(in, 0, 12);
    if (riff.size() < 12 || riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "WAVE") != 0)
        return Fail(problem, "not a RIFF WAVE file");
    auto clip = std::make_unique<AudioClip>();
    std::uint64_t bytesPerSecond = 0;
    for (std::uint64_t at = 12; at + 8 <= size;) {
        std::string header = ReadAt(in, at, 8);
        std::string id = header.substr(0, 4);
        std::uint64_t chunkSize = LittleEndian(header, 4, 4);
        std::uint64_t body = at + 8;
        // The sum is made in 64 bits, so a 32-bit chunk size cannot wrap round and slip past this
        // check.
        if (body + chunkSize > size) return Fail(problem, "the '" + id + "' chunk is cut short");
        if (id == "fmt ") {
            if (chunkSize < 16) return Fail(problem, "the format chunk is too short");
            // The first 16 bytes hold all that is needed; a longer format chunk is stepped over by
            // its full size.
            std::string format = ReadAt(in, body, 16);
            clip->channels = static_cast<int>(LittleEndian(format, 2, 2));
            clip->frequency = static_cast<int>(LittleEndian(format, 4, 4));
            bytesPerSecond = LittleEndian(format, 8, 4);
            // A rate too large for an int turns negative in the cast and is refused here as well.
            if (clip->channels == 0 || clip->frequency <= 0 || bytesPerSecond == 0)
                return Fail(problem, "the format chunk gives no channels, rate or byte rate");
        } else if (id == "data") {
            if (bytesPerSecond == 0) return Fail(problem, "the sound data comes before its format");
            // At 176400 bytes a second, 352800 bytes of data last 2 seconds.
            clip->length = static_cast<double>(chunkSize) / static_cast<double>(bytesPerSecond);
            return clip;
        }
        // Chunks are padded to an even size.
        at = body + chunkSize + (chunkSize & 1);
    }
    return Fail(problem, "no sound data");
}

std::unique_ptr<AudioClip> AudioClipReader::OggVorbis(std::istream& in, std::string& problem) {
    const std::uint64_t size = StreamSize(in);
    std::string head =
        ReadAt(in, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size, maxOggPage)));
    std::optional<OggPage> first = PageAt(head, 0);
    if (!first || !(first->flags & OggPage::firstPage)) return Fail(problem, "not an Ogg file");
    // The identification header: type 1, "vorbis", version, channels, rate.
    std::string_view id = first->body;
    // The fields read below end at byte 15, hence the minimum of 16.
    if (id.size() < 16 || id.substr(0, 7) != std::string_view("\1vorbis", 7))
        return Fail(problem, "not an Ogg Vorbis file");
    auto clip = std::make_unique<AudioClip>();
    clip->channels = static_cast<unsigned char>(id[11]);
    clip->frequency = static_cast<int>(LittleEndian(id, 12, 4));
    if (clip->channels == 0 || clip->frequency <= 0)
        return Fail(problem, "the Vorbis header gives no channels or rate");

    // The last page's granule position is the stream's length in samples.
    std::uint64_t tailStart = size > maxOggPage ? size - maxOggPage : 0;
    // No page is longer than maxOggPage, so a final page that ends the file lies whole within this
    // tail.
    std::string tail = ReadAt(in, tailStart, static_cast<std::size_t>(size - tailStart));
    // Searches backwards, because "OggS" can also occur by chance inside sound data; PageAt turns
    // such matches down and the search goes on. The test for 0 is needed because at - 1 would wrap
    // to npos and start the search again from the end, without end.
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos;
         at = at == 0 ? std::string::npos : tail.rfind("OggS", at - 1)) {
        std::optional<OggPage> page = PageAt(tail, at);
        if (!page || page->serial != first->serial) continue;
        // The last whole page of this stream lacks the end flag, so looking at earlier pages is
        // pointless.
        if (!(page->flags & OggPage::lastPage)) break;
        // A granule position of 88200 at 44100 samples a second gives 2 seconds.
        clip->length = static_cast<double>(page->granule) / static_cast<double>(clip->frequency);
        return clip;
    }
    return Fail(problem, "the stream is cut short: it has no end page");
}

} // namespace platform
