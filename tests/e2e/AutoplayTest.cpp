#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include "platform/services/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// The whole game played through by the autoplay, through the pointer and the back key: two brews
// of one recipe and a quit. What the store holds afterwards is what the child won.
TEST(Autoplay, PlaysTheGameThroughAndTheCollectionKeepsWhatWasBrewed) {
    struct Case {
        const char* seed;
        const char* failGame;
        // The entries of the collection, as "Creature*", "Creature*G" or "Monster_*".
        std::vector<std::string> kinds;
    } cases[] = {
        // The same creature twice: golden.
        {"1", nullptr, {"Creature*G"}},
        // A hidden-object search run out of time brews a monster first, then the creature.
        {"5", "0", {"Monster_*", "Creature*"}},
        // The wrong seeds in the garden.
        {"9", "1", {"Monster_*", "Creature*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("seed ") + c.seed);
        TestEngine scratch;
        std::string store = scratch->content.Directory() + "/prefs.sqlite3";
        std::vector<std::string> arguments{"--headless", "--prefs", store, "--log-level",
                                           "warning",    "--seed",  c.seed};
        if (c.failGame)
            arguments.insert(arguments.end(), {"--autoplay-fail", c.failGame});
        else
            arguments.push_back("--autoplay");
        ProgramRun run = RunProgram(MOONBREW_BINARY, arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("autoplay: 2 brews, the collection seen, quit"),
                  std::string::npos)
            << run.output;
        std::string collection = platform::Prefs(store).GetString("Collection");
        std::vector<std::string> entries;
        for (size_t start = 0; start <= collection.size();) {
            size_t end = std::min(collection.find('#', start), collection.size());
            entries.push_back(collection.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_EQ(entries.size(), c.kinds.size()) << collection;
        for (size_t i = 0; i < entries.size(); ++i) {
            std::string kind = c.kinds[i];
            std::string prefix = kind.substr(0, kind.find('*'));
            bool golden = kind.ends_with("G");
            EXPECT_TRUE(entries[i].starts_with(prefix)) << collection;
            if (prefix == "Creature") {
                EXPECT_EQ(entries[i].ends_with("G"), golden) << collection;
            }
        }
    }
}

// Many seeds, many boards and orders: a player that misreads one board in a few seeds fails here.
// The runs go side by side, each with a store of its own.
TEST(Autoplay, PlaysTheGameThroughWithFiftySeeds) {
    constexpr int seeds = 50;
    TestEngine scratch;
    std::string folder = scratch->content.Directory();
    std::vector<ProgramRun> runs(seeds);
    std::atomic<int> next{0};
    auto play = [&] {
        for (int i; (i = next++) < seeds;) {
            std::string store = folder + "/prefs" + std::to_string(i) + ".sqlite3";
            runs[i] = RunProgram(MOONBREW_BINARY,
                                 {"--headless", "--prefs", store, "--log-level", "warning",
                                  "--seed", std::to_string(i + 1), "--autoplay"});
        }
    };
    std::vector<std::thread> workers(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));
    for (auto& worker : workers)
        worker = std::thread(play);
    for (auto& worker : workers)
        worker.join();
    for (int i = 0; i < seeds; ++i) {
        EXPECT_EQ(runs[i].status, 0) << "seed " << i + 1 << ":\n" << runs[i].output;
    }
}

// A game that does not do what the player expects ends the play with status 3 and says where:
// here a start in a scene the player has no way on from.
TEST(Autoplay, FailsWithAMessageWhenTheGameDoesNotGoOn) {
    TestEngine content;
    content.WriteFile("scenes/Still.yaml", "version: 1\nobjects:\n  - name: Canvas\n");
    std::string folder = content->content.Directory();
    ProgramRun run =
        RunProgram(MOONBREW_BINARY, {"--headless", "--content", folder, "--scene", "Still",
                                     "--prefs", folder + "/prefs.sqlite3", "--autoplay"});
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("autoplay: waited 420 s for the game to leave Still (in Still"),
              std::string::npos)
        << run.output;
}

} // namespace
