#include "platform/services/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <numeric>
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

// Starts the game with the options given.
pid_t Start(const std::string& store, const std::vector<std::string>& play) {
    std::vector<std::string> words = {MOONBREW_BINARY,      "--headless", "--content",
                                      MOONBREW_CONTENT_DIR, "--prefs",    store,
                                      "--log-level",        "off"};
    words.insert(words.end(), play.begin(), play.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Plays, and kills the game after the given time: on the home screen pressing the sound button
// every other frame, each press a save (the script), or the autoplay's brews, each saving the
// collection.
void PlayAndKill(const std::string& store, const std::vector<std::string>& play,
                 std::chrono::microseconds life) {
    pid_t child = Start(store, play);
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

std::string CollectionOf(const std::string& store) {
    return platform::Prefs(store).GetString("Collection");
}

// A thousand kills at random moments of the game saving, the sound button's presses and, one
// round in ten, an autoplay's brews: after each, the next start opens a whole store holding one
// of the collections saved, never an older one than before, with sound and music switched
// together, never a mix.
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
    // A whole autoplay, timed, gives the collection states that brews save, in order: the
    // recipe's creature added, then made golden.
    const std::string timed = (folder / "timed.sqlite3").string();
    {
        platform::Prefs seeded(timed);
        seeded.SetString("Collection", kCollection);
        seeded.Save();
    }
    auto started = std::chrono::steady_clock::now();
    pid_t whole = Start(timed, {"--autoplay"});
    int wholeStatus = 0;
    waitpid(whole, &wholeStatus, 0);
    auto playLength = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(WIFEXITED(wholeStatus) && WEXITSTATUS(wholeStatus) == 0);
    std::string brewed = CollectionOf(timed);
    ASSERT_TRUE(brewed.starts_with(std::string(kCollection) + "#") && brewed.ends_with("G"))
        << brewed;
    const std::vector<std::string> states = {kCollection, brewed.substr(0, brewed.size() - 1),
                                             brewed};
    std::vector<std::string> failures(kWorkers);
    std::vector<int> saves(kWorkers, 0);
    std::vector<int> brews(kWorkers, 0);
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
            std::uniform_int_distribution<int> pressLifeUs(1000, 150000);
            std::uniform_int_distribution<long> brewLifeUs(1000, playLength.count());
            size_t state = 0;
            for (int round = 0; round < kRoundsEach && failures[w].empty(); ++round) {
                // Every tenth round brews.
                if (round % 10 == 9)
                    PlayAndKill(store, {"--autoplay"},
                                std::chrono::microseconds(brewLifeUs(random)));
                else
                    PlayAndKill(store, {"--scene", "02_HomeScreen", "--script", script},
                                std::chrono::microseconds(pressLifeUs(random)));
                const std::string where = "round " + std::to_string(round) + ": ";
                for (const std::string& file : {store, store + ".backup"})
                    if (fs::exists(file) && IntegrityOf(file) != "ok")
                        failures[w] = where + file + " is damaged: " + IntegrityOf(file);
                platform::Prefs opened(store);
                // One of the states saved, and never one before the last seen.
                auto found =
                    std::find(states.begin(), states.end(), opened.GetString("Collection"));
                size_t now = static_cast<size_t>(found - states.begin());
                if (found == states.end() || now < state)
                    failures[w] = where + "collection is '" + opened.GetString("Collection") + "'";
                brews[w] += now > state;
                state = std::max(state, now);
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
    EXPECT_GT(std::accumulate(brews.begin(), brews.end(), 0), 0)
        << "no brew was saved before its kill";
}

} // namespace
