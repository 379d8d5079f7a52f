// Reads pictures as resources: the natural size of an SVG (width and height, or the viewBox;
// the default size without either) or a PNG (its header), checking that the file is whole.
// Decoding is the renderer's job.
#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Vec2.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Content;

class PictureLoader {
public:
    // Null, with an error naming the file as the content shows it, when it is missing or
    // damaged.
    static std::unique_ptr<Asset> Load(const Content& content, const std::string& file,
                                       std::string& error);

    // The natural size, or why there is none.
    static std::optional<Vec2> SvgSize(std::string_view text, std::string& problem);
    static std::optional<Vec2> PngSize(std::string_view bytes, std::string& problem);
};

} // namespace platform
