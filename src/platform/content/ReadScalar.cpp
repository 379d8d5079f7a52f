/*
 * Turns the text of one scalar into a bool or a floating-point number, accepting it only when the
 * whole text matches. Both ParseFloating overloads go through one template, so float and double
 * follow the same rules. ParseScalar in the header calls these functions and adds the test for
 * finite values.
 */
#include "platform/content/ReadScalar.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Parsing straight into V puts the range check at V's own limits: 1e39 is read as a double but
// refused as a float.
template <class V>
bool ReadFloating(std::string_view text, V& value) {
    text = WithoutPlus(text);
    if (text.empty()) return false;
#if defined(__cpp_lib_to_chars)
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that fits no number, so "1.5x" gives 1.5 with end at
    // the x and is refused here.
    return fault == std::errc() && end == text.data() + text.size();
#else
    // A standard library without floating-point from_chars (older libc++): strtod, in the C
    // locale the game never leaves, reads the same decimal numbers. Its hexadecimal and
    // leading blanks are no content numbers.
    if (text.find_first_of("xX \t") != std::string_view::npos) return false;
    // strtof and strtod need a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    // Neither call resets errno, so an ERANGE left by earlier code would refuse a good number.
    errno = 0;
    if constexpr (std::is_same_v<V, float>)
        value = std::strtof(copy.c_str(), &end);
    else
        value = std::strtod(copy.c_str(), &end);
    return errno != ERANGE && end == copy.c_str() + copy.size();
#endif
}

} // namespace

bool ParseBool(std::string_view text, bool& value) {
    struct Word {
        std::string_view lower, capital, upper;
        bool value;
    };
    static constexpr std::array<Word, 8> words = {{{"true", "True", "TRUE", true},
                                                   {"false", "False", "FALSE", false},
                                                   {"yes", "Yes", "YES", true},
                                                   {"no", "No", "NO", false},
                                                   {"on", "On", "ON", true},
                                                   {"off", "Off", "OFF", false},
                                                   {"y", "Y", "Y", true},
                                                   {"n", "N", "N", false}}};
    for (const Word& word : words)
        if (text == word.lower || text == word.capital || text == word.upper) {
            value = word.value;
            return true;
        }
    // Mixed spellings such as "tRUE" match no column; value is then left as it was.
    return false;
}

bool ParseFloating(std::string_view text, double& value) {
    return ReadFloating(text, value);
}

bool ParseFloating(std::string_view text, float& value) {
    return ReadFloating(text, value);
}

} // namespace platform
