// One line of a play script, read and checked before the script runs.
#pragma once

#include "platform/math/Vec2.h"

#include <optional>
#include <string>

namespace platform {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Drag,
        Back,
        Screenshot,
        ExpectScene,
        ExpectActive,
        ExpectInactive,
        ExpectLog,
        DumpTree
    };

    // Where a tap or drag goes: a point of the reference canvas, or an object found when the
    // command runs.
    struct Target {
        std::optional<Vec2> point;
        std::string path;
    };

    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;
    Target from;
    Target to;
    // The file, scene name, object path or log text the command names.
    std::string text;
};

} // namespace platform
