// The kinds of effect an effect table entry can name; the order is the content's numbering.
#pragma once

#include "platform/content/EnumTraits.h"

#include <string_view>
#include <utility>

// A kind's number is also its index in the class table of EffectsPool: EnableObject is 4 and picks
// the fifth class there, Effect_Activate. Add new kinds at the end, since one inserted in the
// middle shifts the numbers of all kinds after it.
enum class EffectsEnum {
    ScaleIn,
    ScaleOut,
    FadeIn,
    FadeOut,
    EnableObject,
    DisableObject,
    PlayAnimation,
    FadeInByAmount,
    FadeOutByAmount,
    PlayStopParticle,
    PlayStopSound,
};

// Needs one pair per kind; EffectsPool checks the length of this list against its class table when
// compiling.
template <>
struct platform::EnumTraits<EffectsEnum> {
    static constexpr bool named = true;
    static constexpr std::pair<std::string_view, EffectsEnum> names[] = {
        {"ScaleIn", EffectsEnum::ScaleIn},
        {"ScaleOut", EffectsEnum::ScaleOut},
        {"FadeIn", EffectsEnum::FadeIn},
        {"FadeOut", EffectsEnum::FadeOut},
        {"EnableObject", EffectsEnum::EnableObject},
        {"DisableObject", EffectsEnum::DisableObject},
        {"PlayAnimation", EffectsEnum::PlayAnimation},
        {"FadeInByAmount", EffectsEnum::FadeInByAmount},
        {"FadeOutByAmount", EffectsEnum::FadeOutByAmount},
        {"PlayStopParticle", EffectsEnum::PlayStopParticle},
        {"PlayStopSound", EffectsEnum::PlayStopSound},
    };
};
