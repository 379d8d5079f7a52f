#include "platform/services/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kCollection = "CreatureOwl,CreatureCat,Monster_2";
constexpr const char* kSoundButton = "Canvas/MainMenu/AnimationHolder/ButtonsHolder/SoundButton";

std::string IntegrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return verdict;
}

// Starts the game on the home screen pressing the sound button every other frame, each press a
// save, and kills it after the given time.
void PlayAndKill(const std::string& store, const std::string& script,
                 std::chrono::microseconds life) {
    std::vector<std::string> words = {
        MOONBREW_BINARY, "--headless",    "--content",   MOONBREW_CONTENT_DIR,
        "--scene",       "02_HomeScreen", "--prefs",     store,
        "--script",      script,          "--log-level", "off"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

// A thousand kills at random moments of the game saving: after each, the next start opens a
// whole store holding the collection, with sound and music switched together, never a mix.
TEST(StoreKill, KillsWhileTheGameSavesNeverLoseOrMixTheStore) {
    constexpr int kWorkers = 4;
    constexpr int kRoundsEach = 250;
    const fs::path folder =
        fs::temp_directory_path() / ("moonbrew-kill-" + std::to_string(std::random_device()()));
    fs::create_directories(folder);
    const std::string script = (folder / "presses.txt").string();
    {
        std::ofstream out(script);
        for (int i = 0; i < 300; ++i)
            out << "tap " << kSoundButton << "\n";
    }
    std::vector<std::string> failures(kWorkers);
    std::vector<int> saves(kWorkers, 0);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            const std::string store =
                (folder / ("prefs" + std::to_string(w) + ".sqlite3")).string();
            {
                platform::Prefs seeded(store);
                seeded.SetString("Collection", kCollection);
                seeded.Save();
            }
            std::mt19937 random(w + 1);
            std::uniform_int_distribution<int> lifeUs(1000, 150000);
            for (int round = 0; round < kRoundsEach && failures[w].empty(); ++round) {
                PlayAndKill(store, script, std::chrono::microseconds(lifeUs(random)));
                const std::string where = "round " + std::to_string(round) + ": ";
                for (const std::string& file : {store, store + ".backup"})
                    if (fs::exists(file) && IntegrityOf(file) != "ok")
                        failures[w] = where + file + " is damaged: " + IntegrityOf(file);
                platform::Prefs opened(store);
                if (opened.GetString("Collection") != kCollection)
                    failures[w] = where + "collection is '" + opened.GetString("Collection") + "'";
                if (opened.HasKey("SoundOn") &&
                    opened.GetInt("SoundOn", -1) != opened.GetInt("MusicOn", -2))
                    failures[w] = where + "sound and music were saved apart";
                if (opened.HasKey("SoundOn")) ++saves[w];
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    fs::remove_all(folder);
    for (const std::string& failure : failures)
        EXPECT_EQ(failure, "");
    for (int count : saves)
        EXPECT_GT(count, 0) << "no round got as far as a save: the kills came too early";
}

} // namespace
