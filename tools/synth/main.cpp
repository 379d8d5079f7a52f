// moonbrew-synth SOURCE OUTPUT: renders sound descriptions to WAV files.
#include "synth/RenderSound.h"
#include "synth/SoundReader.h"
#include "synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reports its own errors and returns false, so that a folder run can go on with the next file.
bool Render(const fs::path& source, const fs::path& output) {
    std::ifstream in(source, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reading through the buffer iterators does not set the stream's fail state at the end of the
    // file, so this catches a file that did not open.
    if (!in) {
        std::cerr << source.generic_string() << ": cannot be read\n";
        return false;
    }
    synth::SoundFault fault;
    auto sound = synth::ReadSound(text, fault);
    if (!sound) {
        std::cerr << source.generic_string() << ":" << fault.line << ": " << fault.message << "\n";
        return false;
    }
    std::vector<std::int16_t> samples = synth::RenderSound(*sound);
    std::error_code failure;
    // The error code keeps this from throwing; if the folder is missing afterwards, opening the
    // output fails and is reported below.
    if (output.has_parent_path()) fs::create_directories(output.parent_path(), failure);
    std::ofstream out(output, std::ios::binary);
    out << synth::SoundFile(samples, *sound);
    // Flushing first brings out write errors that buffering would hide until the file closes.
    if (!out.flush()) {
        std::cerr << output.generic_string() << ": cannot be written\n";
        return false;
    }
    std::printf("%s: %.2f s\n", output.generic_string().c_str(),
                static_cast<double>(samples.size()) / sound->rate);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: moonbrew-synth SOURCE OUTPUT\n"
                     "  SOURCE is a sound description (.yaml) and OUTPUT its .wav file, or\n"
                     "  SOURCE is a folder of descriptions and OUTPUT the folder their WAV files\n"
                     "  go to, at the same paths below it.\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    if (!fs::is_directory(source)) return Render(source, output) ? 0 : 1;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(source))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml")
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the output the same from run to run.
    std::sort(files.begin(), files.end());
    bool ok = !files.empty();
    if (!ok) std::cerr << source.generic_string() << ": no sound descriptions\n";
    // Render stands left of the &&, so one failed file does not stop the others from being
    // rendered.
    for (auto& file : files)
        ok = Render(file, output / fs::relative(file, source).replace_extension(".wav")) && ok;
    return ok ? 0 : 1;
}
