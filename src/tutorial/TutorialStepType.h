// The kinds of tutorial hint; the names are also the tutorial animator's states.
#pragma once

#include "platform/content/EnumTraits.h"

#include <string>
#include <string_view>
#include <utility>

enum class TutorialStepType { None = 0, Drag = 1, Tap = 2, Shake = 3, PointAt = 4, Text = 5 };

template <>
struct platform::EnumTraits<TutorialStepType> {
    static constexpr bool named = true;
    static constexpr std::pair<std::string_view, TutorialStepType> names[] = {
        {"None", TutorialStepType::None},       {"Drag", TutorialStepType::Drag},
        {"Tap", TutorialStepType::Tap},         {"Shake", TutorialStepType::Shake},
        {"PointAt", TutorialStepType::PointAt}, {"Text", TutorialStepType::Text},
    };
};

// The animator state that shows the hint.
inline std::string StateName(TutorialStepType type) {
    for (auto& [name, value] : platform::EnumTraits<TutorialStepType>::names)
        if (value == type) return std::string(name);
    return "None";
}
