// A picture asset (what sprites are elsewhere): an SVG or PNG file and its natural size.
#pragma once

#include "platform/Asset.h"
#include "platform/Vec2.h"

#include <string>

namespace platform {

class Picture : public Asset {
public:
    // The file it was read from, for the renderer.
    std::string file;
    Vec2 size{100, 100};
};

} // namespace platform
