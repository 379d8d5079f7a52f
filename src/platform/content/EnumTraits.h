// Lets content name enum values; an enum without names is read as a number.
#pragma once

namespace platform {

template <class E>
struct EnumTraits {
    static constexpr bool named = false;
};

} // namespace platform
