// Small SVG pictures for tests, each drawn so that what a test looks for shows in it.
#pragma once

namespace pictures {

// 40 by 40, blue, with marks that show a turn or a mirroring: a yellow corner at the top left
// and a red bar along the bottom.
inline constexpr const char* marked =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <rect width="40" height="40" fill="#3060d0"/>
  <rect width="16" height="16" fill="#f0d020"/>
  <rect y="32" width="40" height="8" fill="#d02020"/>
</svg>)";

// 8 by 8, all white: takes the colour of whatever tints it.
inline constexpr const char* white =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
  <rect width="8" height="8" fill="#ffffff"/>
</svg>)";

// 8 by 8, all blue.
inline constexpr const char* blue = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
  <rect width="8" height="8" fill="#2040c0"/>
</svg>)";

// 10 by 10 and empty, for a test that needs a picture but looks at none of its pixels.
inline constexpr const char* blank =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";

} // namespace pictures
