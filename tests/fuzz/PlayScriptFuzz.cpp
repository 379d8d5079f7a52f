// A play script as --script reads it: any text must parse or be refused with its line.
#include "platform/script/Script.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    platform::Script::Parse({reinterpret_cast<const char*>(data), size}, "fuzz", problem);
    return 0;
}
