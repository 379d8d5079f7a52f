// std::from_chars for whole and floating-point numbers, also where the standard library reads
// only whole ones (libc++ 14, the browser build's): there the C library reads the same text.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

// from_chars's syntax (no space, plus sign or hexadecimal) read by strtof or strtod: they see
// only the characters a decimal number can have.
template <class Number>
std::from_chars_result StrtodFromChars(const char* first, const char* last, Number& value) {
    static_assert(std::is_same_v<Number, float> || std::is_same_v<Number, double>);
    std::string_view digits(first, static_cast<size_t>(last - first));
    std::string text(digits.substr(0, digits.find_first_not_of("0123456789.eE+-")));
    if (text.empty() || text[0] == '+') return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    Number read = std::is_same_v<Number, float> ? std::strtof(text.c_str(), &end)
                                                : std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
}

template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<Number>)
        return StrtodFromChars(first, last, value);
    else
#endif
        return std::from_chars(first, last, value);
}

} // namespace platform
