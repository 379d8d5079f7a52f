/*
 * Searches the raw text with regular expressions and builds no XML tree, so a match inside an XML
 * comment counts too. Faults come out rule by rule, gradients last, so the list as a whole is not
 * sorted by line.
 */
#include "content_check/SvgRules.h"

#include <regex>

namespace {

int LineAt(const std::string& text, size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

struct Rule {
    std::regex pattern;
    const char* what;
};

} // namespace

std::vector<std::string> SvgFaults(const std::string& text) {
    // Static, so the patterns are compiled once. The word boundaries keep the text rule from
    // matching textPath.
    static const Rule rules[] = {
        {std::regex(R"(<text\b)"), "<text> (draw the letters as paths)"},
        {std::regex(R"(<use\b)"), "<use> (repeat the shapes instead)"},
        {std::regex(R"(<pattern\b)"), "a pattern fill"},
        {std::regex(R"(<clipPath\b|clip-path\s*[=:])"), "a clip path"},
        {std::regex(R"(<mask\b|\bmask\s*[=:])"), "a mask"},
        {std::regex(R"(\brgba\s*\()"), "an rgba() colour (use fill-opacity)"},
        {std::regex(R"(\bhsla?\s*\()"), "an hsl() colour"},
    };
    std::vector<std::string> faults;
    for (const Rule& rule : rules)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), rule.pattern);
             it != std::sregex_iterator(); ++it)
            faults.push_back(std::to_string(LineAt(text, it->position())) + ": " + rule.what);
    // Gradients in bounding-box units are read only when their stops use percentages.
    static const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
    // The closing quote must follow the number, so 50% does not match while 0.5 does, and so does
    // a bare 0.
    static const std::regex fraction(
        R"(\b(x1|x2|y1|y2|cx|cy|r|fx|fy)\s*=\s*["']\s*-?[0-9.]+\s*["'])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), gradient);
         it != std::sregex_iterator(); ++it) {
        // The tag may span several lines, as the pattern also runs over newlines; the line
        // reported is the one where it opens.
        std::string tag = it->str();
        if (tag.find("userSpaceOnUse") != std::string::npos) continue;
        if (std::regex_search(tag, fraction))
            faults.push_back(
                std::to_string(LineAt(text, it->position())) +
                ": a gradient with plain fractions (use percentages or userSpaceOnUse)");
    }
    return faults;
}
