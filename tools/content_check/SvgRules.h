// The SVG features our picture reader ignores, found in a file's text with their lines.
#pragma once

#include <string>
#include <vector>

// Each fault reads "LINE: what is used"; an empty list means the picture draws as drawn.
std::vector<std::string> SvgFaults(const std::string& text);
