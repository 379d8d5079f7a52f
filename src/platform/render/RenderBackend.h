// Where a frame's draw calls go: a renderer drawing into a window or into a picture in memory.
#pragma once

#include "platform/render/DrawList.h"

#include <string>

namespace platform {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // The output's size in pixels; the screen takes it on at the start of each frame.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Clears the output, draws the calls in order and shows the frame.
    virtual void Draw(const DrawList& list) = 0;
    // Writes the last drawn frame as a PNG file; false with the reason.
    virtual bool SavePng(const std::string& file, std::string& error) = 0;
};

} // namespace platform
