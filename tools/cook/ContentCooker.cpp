/*
 * Walks the scenes and resources folders, cooks each .yaml file through the engine's content and
 * writes the bytes below the output folder under the name SceneCache gives the relative path. A
 * failure becomes a fault and the work goes on with the next file or folder.
 */
#include "cook/ContentCooker.h"

#include "platform/Engine.h"
#include "platform/content/SceneCache.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int ContentCooker::CookAll(const std::string& out, std::vector<std::string>& faults) {
    fs::path root = fs::weakly_canonical(engine.content.Directory());
    int written = 0;
    for (const char* folder : {"scenes", "resources"}) {
        std::error_code failure;
        for (auto it = fs::recursive_directory_iterator(root / folder, failure);
             !failure && it != fs::recursive_directory_iterator(); it.increment(failure)) {
            if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
            // Each file on its own, so that each names every file its building read.
            engine.resources.Clear();
            std::string error;
            std::string bytes = engine.content.Cook(it->path().string(), error);
            if (!error.empty()) faults.push_back(error);
            // Without bytes there is nothing to write; any error has been recorded already.
            if (bytes.empty()) continue;
            std::string relative = fs::relative(it->path(), root).generic_string();
            fs::path file = fs::path(out) / platform::SceneCache::CookedName(relative);
            std::error_code unmade;
            // The result is not looked at, since a missing folder makes the write below fail,
            // which is reported.
            fs::create_directories(file.parent_path(), unmade);
            std::ofstream stream(file, std::ios::binary | std::ios::trunc);
            // Buffered bytes may fail only on the flush, so a file counts as written after that.
            if (!(stream << bytes) || !stream.flush())
                faults.push_back(file.string() + ": cannot be written");
            else
                ++written;
        }
        if (failure) faults.push_back((root / folder).string() + ": " + failure.message());
    }
    return written;
}
