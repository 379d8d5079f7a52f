// A scene file built into object trees that never go live: each load of the scene copies them.
#pragma once

#include "platform/objects/GameObject.h"
#include "platform/services/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct BuiltScene {
    std::vector<std::unique_ptr<GameObject>> roots;
    // What the building logged; each copy logs it again.
    std::vector<Log::Line> logged;
    // Every file the building looked at, those it found missing too: the built form holds while
    // they stay as they were.
    std::vector<std::string> read;
};

} // namespace platform
