// An SVG picture through our loader and the content checker's rules.
#include "content_check/SvgRules.h"
#include "platform/ui/PictureLoader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    platform::PictureLoader::SvgSize(text, problem);
    SvgFaults(text);
    return 0;
}
