// Rendering the game's sounds: the 20-second menu loop, and every sound read and rendered.
#include "synth/RenderSound.h"
#include "synth/SoundReader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Takes every .yaml file at any depth below the folder and keeps its whole text, so that callers
// can time parsing without the disk.
std::vector<std::string> Descriptions(const fs::path& below) {
    std::vector<std::string> texts;
    for (auto& entry : fs::recursive_directory_iterator(below)) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream in(entry.path());
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

synth::Sound Read(const std::string& text) {
    synth::SoundFault fault;
    auto sound = synth::ReadSound(text, fault);
    if (!sound) throw std::runtime_error(std::to_string(fault.line) + ": " + fault.message);
    return *sound;
}

void BM_RenderMenuLoop(benchmark::State& state) {
    // Read once before the loop, so that only rendering is timed; at(0) throws if Music holds no
    // .yaml file.
    synth::Sound sound = Read(Descriptions(fs::path(MOONBREW_SYNTH_SOUNDS) / "Music").at(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(synth::RenderSound(sound));
}
BENCHMARK(BM_RenderMenuLoop)->Unit(benchmark::kMillisecond);

void BM_ReadAndRenderEverySound(benchmark::State& state) {
    // The files are loaded here, but each text is parsed again inside the loop, so one iteration
    // reads and renders the whole set.
    std::vector<std::string> texts = Descriptions(MOONBREW_SYNTH_SOUNDS);
    for (auto _ : state)
        for (auto& text : texts)
            benchmark::DoNotOptimize(synth::RenderSound(Read(text)));
}
BENCHMARK(BM_ReadAndRenderEverySound)->Unit(benchmark::kMillisecond);

} // namespace
