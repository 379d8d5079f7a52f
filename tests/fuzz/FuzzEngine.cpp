/*
 * Gives the fuzz harnesses one engine and one input folder, each made on first use and kept for
 * the whole process. The engine takes its content from the folder WriteFuzzFile writes to, so the
 * loaders find the input there.
 */
#include "FuzzEngine.h"

#include "game/GameTypes.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps parallel runs apart.
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("moonbrew-fuzz-" + std::to_string(getpid()));
        fs::create_directories(made / "scenes");
        fs::create_directories(made / "resources");
        return made;
    }();
    return folder;
}

} // namespace

platform::Engine& FuzzEngine() {
    static const std::unique_ptr<platform::Engine> engine = [] {
        platform::EngineOptions options;
        options.contentDir = Folder().string();
        auto made = std::make_unique<platform::Engine>(options);
        made->log.SetSink([](platform::LogLevel, std::string_view) {});
        RegisterGameTypes(made->types);
        return made;
    }();
    return *engine;
}

// Folders in relative must already exist. The temporary stream closes with its statement, before
// the path is returned.
std::string WriteFuzzFile(const std::string& relative, std::string_view bytes) {
    fs::path file = Folder() / relative;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}
