#include "platform/math/FromChars.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The C library's reading, used where from_chars reads no floating point, must take and refuse
// the same texts as from_chars does, and stop at the same character.
TEST(FromChars, StrtodReadsWhatFromCharsReads) {
    for (std::string_view text : {"0", "1.5", "-2.25", "3e2", "1e", "7.", ".5", "12abc", "4,5", "",
                                  "-", ".", "+1", " 1", "0x10", "1e400", "-1e-400", "1.2.3"}) {
        SCOPED_TRACE(text);
        const char* last = text.data() + text.size();
        double expected = -99, read = -99;
        std::from_chars_result standard = std::from_chars(text.data(), last, expected);
        std::from_chars_result ours = platform::StrtodFromChars(text.data(), last, read);
        EXPECT_EQ(ours.ec, standard.ec);
        if (standard.ec == std::errc{}) {
            EXPECT_EQ(ours.ptr, standard.ptr);
            EXPECT_EQ(read, expected);
        }
    }
}

TEST(FromChars, FloatsOutOfRangeAreRefused) {
    std::string_view text = "1e39";
    float value = 0;
    EXPECT_EQ(platform::StrtodFromChars(text.data(), text.data() + text.size(), value).ec,
              std::errc::result_out_of_range);
}

} // namespace
