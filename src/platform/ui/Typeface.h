// The game's two typefaces: a round bold one for titles and buttons, a clear one for reading.
#pragma once

#include "platform/content/EnumTraits.h"

#include <utility>

namespace platform {

enum class Typeface { Title, Reading };

template <>
struct EnumTraits<Typeface> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, Typeface> names[] = {{"Title", Typeface::Title},
                                                                 {"Reading", Typeface::Reading}};
};

} // namespace platform
