// The board edge on which the unblock exit lies.
#pragma once

#include "platform/content/EnumTraits.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace MiniGameUnblock {

enum class CurrentExitPosition : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

} // namespace MiniGameUnblock

template <>
struct platform::EnumTraits<MiniGameUnblock::CurrentExitPosition> {
    static constexpr bool named = true;
    static constexpr std::pair<std::string_view, MiniGameUnblock::CurrentExitPosition> names[] = {
        {"Top", MiniGameUnblock::CurrentExitPosition::Top},
        {"Bottom", MiniGameUnblock::CurrentExitPosition::Bottom},
        {"Left", MiniGameUnblock::CurrentExitPosition::Left},
        {"Right", MiniGameUnblock::CurrentExitPosition::Right},
    };
};

namespace MiniGameUnblock {

// The edge's name, as the exit animations are named after it; empty for a value out of range.
inline std::string_view ExitName(CurrentExitPosition edge) {
    for (auto& [name, value] : platform::EnumTraits<CurrentExitPosition>::names)
        if (value == edge) return name;
    return {};
}

} // namespace MiniGameUnblock
