// A play script: one command a line, read whole so that a bad line stops it before it runs.
#pragma once

#include "platform/script/ScriptCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Script {
    // The size of the canvas that point targets are given in.
    static constexpr Vec2 referenceCanvas{1920, 1080};
    static constexpr double defaultDragSeconds = 0.3;

    // Names the script in messages, "name:line: ...".
    std::string name;
    std::vector<ScriptCommand> commands;

    // Nothing, and the problem with the line it is on, when a line is not a good command.
    static std::optional<Script> Parse(std::string_view text, const std::string& name,
                                       std::string& problem);
    static std::optional<Script> Read(const std::string& file, std::string& problem);
};

} // namespace platform
