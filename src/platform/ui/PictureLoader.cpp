/*
 * Finds the natural size of a picture file without decoding its pixels. Load reads the bytes and
 * picks the SVG or PNG reader by extension; the reader returns a size or fills in `problem`, which
 * Load puts after the file's shown name. The SVG side is a small scanner, not an XML parser: it
 * finds the root tag, collects its attributes and checks that the element is closed. The PNG side
 * checks the signature, header and final chunk at fixed places.
 */
#include "platform/ui/PictureLoader.h"

#include "platform/content/Content.h"
#include "platform/math/FromChars.h"
#include "platform/services/ReadFile.h"
#include "platform/ui/Picture.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <map>

namespace platform {

namespace {

bool IsSpace(char c) {
    // isspace is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A length in pixels: a plain number or one in px. Other units and percentages have no size
// of their own.
std::optional<float> Pixels(std::string_view text) {
    // " 24px " gives 24. "50%" and "24 px" give nothing, because parsing must reach the very end
    // of what is left once the suffix is gone.
    text = Trimmed(text);
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    auto [end, failure] = FromChars(text.data(), text.data() + text.size(), value);
    // Written as !(value > 0) so that a NaN is turned down along with zero and negative numbers.
    if (failure != std::errc{} || end != text.data() + text.size() || !(value > 0))
        return std::nullopt;
    return value;
}

// The width and height of "min-x min-y width height", numbers apart by spaces or commas.
std::optional<Vec2> ViewBoxSize(std::string_view text) {
    std::array<float, 4> numbers{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    // "0 0 48,24" gives 48 by 24. With fewer than four numbers a parse fails at the end of the
    // text; whatever follows the fourth is ignored.
    for (float& number : numbers) {
        while (at < end && (IsSpace(*at) || *at == ','))
            ++at;
        auto [next, failure] = FromChars(at, end, number);
        if (failure != std::errc{}) return std::nullopt;
        at = next;
    }
    if (!(numbers[2] > 0 && numbers[3] > 0)) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

// The attributes of the tag that starts at text[start] ("<svg"); end is set past its '>'.
std::optional<std::map<std::string, std::string, std::less<>>>
Attributes(std::string_view text, size_t start, size_t& end) {
    std::map<std::string, std::string, std::less<>> attributes;
    // Steps over the four characters of "<svg", so start must come from RootTag.
    size_t at = start + 4;
    auto skipSpace = [&] {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
    };
    for (;;) {
        skipSpace();
        if (at >= text.size()) return std::nullopt;
        // Checked only between attributes, so a '>' inside a quoted value does not end the tag.
        if (text[at] == '>' || text.substr(at, 2) == "/>") {
            end = at + (text[at] == '>' ? 1 : 2);
            return attributes;
        }
        size_t nameStart = at;
        while (at < text.size() && !IsSpace(text[at]) && text[at] != '=' && text[at] != '>')
            ++at;
        std::string name(text.substr(nameStart, at - nameStart));
        skipSpace();
        if (at >= text.size() || text[at] != '=') return std::nullopt;
        ++at;
        skipSpace();
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return std::nullopt;
        char quote = text[at++];
        // The value runs to the same kind of quote that opened it, so the other kind may appear
        // inside. Entities are not decoded.
        size_t close = text.find(quote, at);
        if (close == std::string_view::npos) return std::nullopt;
        // If a name occurs twice, the later value wins.
        attributes[name] = std::string(text.substr(at, close - at));
        at = close + 1;
    }
}

size_t RootTag(std::string_view text) {
    for (size_t at = text.find("<svg"); at != std::string_view::npos;
         at = text.find("<svg", at + 1)) {
        // The next character must end the name, so "<svgfoo" is passed over. A "<svg" at the very
        // end of the text yields '\0' and does not match either.
        char next = at + 4 < text.size() ? text[at + 4] : '\0';
        if (IsSpace(next) || next == '>' || next == '/') return at;
    }
    return std::string_view::npos;
}

// Reads four bytes, highest first: 00 00 01 00 gives 256. The caller makes sure that at + 4 is
// within the bytes. The unsigned cast keeps bytes from 0x80 up from spreading their sign over the
// higher bits.
std::uint32_t BigEndian(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

std::optional<Vec2> PictureLoader::SvgSize(std::string_view text, std::string& problem) {
    size_t start = RootTag(text);
    if (start == std::string_view::npos) return problem = "no <svg> element", std::nullopt;
    size_t end = 0;
    auto attributes = Attributes(text, start, end);
    if (!attributes) return problem = "the <svg> tag is broken", std::nullopt;
    // A self-closing tag is complete by itself; otherwise a closing tag must come somewhere after
    // it. As end lies past at least "<svg>", end - 2 cannot wrap around.
    bool closed =
        text.substr(end - 2, 2) == "/>" || text.find("</svg>", end) != std::string_view::npos;
    if (!closed) return problem = "the file ends before </svg>", std::nullopt;
    // A missing attribute and one that does not parse look the same to the choice below, so
    // width="100%" falls back to the viewBox.
    auto read = [&](const char* key, auto parse) -> decltype(parse(std::string_view{})) {
        auto found = attributes->find(key);
        if (found == attributes->end()) return std::nullopt;
        return parse(found->second);
    };
    std::optional<float> width = read("width", Pixels);
    std::optional<float> height = read("height", Pixels);
    std::optional<Vec2> box = read("viewBox", ViewBoxSize);
    // Explicit lengths come first, and a single one is completed by the viewBox's proportions:
    // width 200 with a 100 by 50 box gives 200 by 100. ViewBoxSize returns only positive sides, so
    // the divisions have no zero divisor.
    if (width && height) return Vec2{*width, *height};
    if (box && width) return Vec2{*width, *width * box->y / box->x};
    if (box && height) return Vec2{*height * box->x / box->y, *height};
    if (box) return box;
    // Without a size of its own the picture takes whatever it is drawn into.
    return Picture{}.size;
}

std::optional<Vec2> PictureLoader::PngSize(std::string_view bytes, std::string& problem) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::string_view end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (!bytes.starts_with(signature)) return problem = "not a PNG file", std::nullopt;
    // The 25 bytes are the header chunk: length, type, 13 bytes of data and checksum. Testing the
    // total size first keeps the fixed offsets up to 24 within the bytes.
    if (bytes.size() < signature.size() + 25 + end.size() || bytes.substr(12, 4) != "IHDR" ||
        BigEndian(bytes, 8) != 13)
        return problem = "no PNG header", std::nullopt;
    // The closing chunk must be the last thing in the file, so extra bytes after it are refused
    // too.
    if (!bytes.ends_with(end)) return problem = "the file is cut short", std::nullopt;
    std::uint32_t width = BigEndian(bytes, 16);
    std::uint32_t height = BigEndian(bytes, 20);
    // Up to 1 << 24 a float holds every whole number exactly, so the casts below lose nothing.
    if (width == 0 || height == 0 || width > 1u << 24 || height > 1u << 24)
        return problem = "an impossible picture size", std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::unique_ptr<Asset> PictureLoader::Load(const Content& content, const std::string& file,
                                           std::string& error) {
    std::string shown = content.DisplayName(file);
    std::string problem;
    std::optional<std::string> read = ReadFile(file, problem);
    if (!read) {
        error = shown + ": cannot read the picture: " + problem;
        return nullptr;
    }
    const std::string& bytes = *read;
    // Whatever does not end in exactly ".svg" has to pass as a PNG.
    bool svg = std::filesystem::path(file).extension() == ".svg";
    std::optional<Vec2> size = svg ? SvgSize(bytes, problem) : PngSize(bytes, problem);
    if (!size) {
        error = shown + ": damaged picture: " + problem;
        return nullptr;
    }
    auto picture = std::make_unique<Picture>();
    picture->file = file;
    picture->size = *size;
    return picture;
}

} // namespace platform
