// Draws the loaded scenes through the backend after each frame's layout: canvases by sorting
// order (a nested canvas that overrides sorting is a layer of its own), inside a layer
// depth-first in sibling order, as DrawOrder ranks them for hit testing. Pictures and texts of
// enabled canvases and the live particles are drawn; a scroll view's viewport clips what lies
// below it. Without a backend nothing is drawn.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"

#include <memory>

namespace platform {

class Engine;

class RenderSystem {
public:
    explicit RenderSystem(Engine& engine) : engine(engine) {}

    // The screen takes on the backend's size at once; null draws nothing.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return output.get(); }
    // A frame has been drawn through the current backend.
    bool hasFrame() const { return drawn; }

    // The draw calls of every loaded scene for an output of the screen's size.
    void Build(DrawList& list) const;

    // The screen takes on the size of the output, which a window may have changed.
    void TakeOutputSize();
    void Render();

private:
    Engine& engine;
    std::unique_ptr<RenderBackend> output;
    DrawList list;
    bool drawn = false;
};

} // namespace platform
