// The judgement of a target that wants the right amount of work.
#pragma once

#include "platform/content/EnumTraits.h"

#include <string_view>
#include <utility>

enum class ETargetDoneGood { UnderDone, DoneGood, OverDone };

template <>
struct platform::EnumTraits<ETargetDoneGood> {
    static constexpr bool named = true;
    static constexpr std::pair<std::string_view, ETargetDoneGood> names[] = {
        {"UnderDone", ETargetDoneGood::UnderDone},
        {"DoneGood", ETargetDoneGood::DoneGood},
        {"OverDone", ETargetDoneGood::OverDone},
    };
};
