// A scene, template or asset file as the loaders read it: any bytes must load or be refused.
#include "FuzzEngine.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Engine& engine = FuzzEngine();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The built scene would answer a rewritten file of the same size and time.
    engine.content.ForgetBuiltScenes();
    WriteFuzzFile("scenes/Fuzz.yaml", bytes);
    engine.scenes.LoadNow("Fuzz");
    WriteFuzzFile("resources/Fuzz.yaml", bytes);
    std::string error;
    engine.content.LoadResourceFile("Fuzz.yaml", error);
    return 0;
}
