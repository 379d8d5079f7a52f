// Whole files of a bounded size, and nothing else: what takes a file's place is refused at once.
#include "platform/services/ReadFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

using platform::ReadFile;

namespace fs = std::filesystem;

namespace {

TEST(ReadFile, ReadsARegularFileAndRefusesWhatTakesItsPlace) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder, and remove_all clears what an earlier run with the same id may have left.
    fs::path folder = fs::temp_directory_path() / ("moonbrew-read-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path file = folder / "file";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::optional<std::string> bytes;
        std::string error;
    } cases[] = {
        {"a file", [&] { std::ofstream(file) << "twelve bytes"; }, "twelve bytes", ""},
        {"an empty file", [&] { std::ofstream{file}; }, "", ""},
        {"a file at the limit", [&] { std::ofstream(file) << std::string(64, 'x'); },
         std::string(64, 'x'), ""},
        {"missing", [] {}, std::nullopt, "no such file"},
        {"a folder", [&] { fs::create_directory(file); }, std::nullopt, "a folder, not a file"},
        {"a FIFO no one writes to", [&] { mkfifo(file.c_str(), 0600); }, std::nullopt,
         "not a regular file"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); },
         std::nullopt, "not a regular file"},
        {"over the limit", [&] { std::ofstream(file) << std::string(65, 'x'); }, std::nullopt,
         "larger than 64 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case builds its subject at the same path, so the one before has to go first:
        // mkfifo and create_symlink fail on a name already taken. For the link, remove_all deletes
        // the link and not the device it points to.
        fs::remove_all(file);
        c.make();
        std::string error;
        // With a limit of 64, the file of 64 bytes comes back whole and the one of 65 gives
        // nullopt, so the limit itself is allowed.
        EXPECT_EQ(ReadFile(file.string(), error, 64), c.bytes);
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // The last case leaves a regular file at this path, so a name below it cannot be resolved;
    // keep a regular file last in the table.
    EXPECT_EQ(ReadFile((file / "below").string(), error), std::nullopt) << "below a file";
    EXPECT_EQ(error, "no such file");
    fs::remove_all(folder);
}

} // namespace
