// How a draggable item works on a drop target, and so how it drives the target's condition.
#pragma once

#include "platform/content/EnumTraits.h"

#include <string_view>
#include <utility>

enum class EEffectTriggerEnum { OnTargetEnter, OnTargetStay, OnRub, Never };

template <>
struct platform::EnumTraits<EEffectTriggerEnum> {
    static constexpr bool named = true;
    static constexpr std::pair<std::string_view, EEffectTriggerEnum> names[] = {
        {"OnTargetEnter", EEffectTriggerEnum::OnTargetEnter},
        {"OnTargetStay", EEffectTriggerEnum::OnTargetStay},
        {"OnRub", EEffectTriggerEnum::OnRub},
        {"Never", EEffectTriggerEnum::Never},
    };
};
