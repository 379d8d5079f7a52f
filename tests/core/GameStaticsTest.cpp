/*
 * Checks that GameStatics::Reset returns the game's static state to its start values, and that no
 * static escapes it. The first test changes the statics, resets once and compares; the second does
 * the same for GameStatic values of several types. The remaining two use MutableStatics, a scan of
 * C++ source text: one tries it on small snippets, the other runs it over the game's sources and
 * fails for state not declared as a GameStatic.
 */
#include "support/GameTest.h"
#include "support/MutableStatics.h"

#include "ads/AdsManager.h"
#include "audio/SoundRig.h"
#include "brewing/ItemType.h"
#include "brewing/PotionRecipe.h"
#include "core/GameStatic.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/PlayProgress.h"
#include "dressup/SelectCategoryButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Statics = GameTest;

TEST_F(Statics, ResetBringsBackEveryStaticAsAFreshRunHasIt) {
    SoundRig sounds;
    // The manager has to become the Instance before the reset, or its replacement at the end would
    // prove nothing. The ASSERT below confirms that it did.
    engine.Step();
    platform::Picture hat;
    PotionRecipe recipe;
    // Each value differs from its start value, for instance 3 against -1 and 0 against 1, so a
    // static the reset misses shows up in the comparison.
    GlobalVariables::sceneToLoad = "06_PotionMaking";
    GlobalVariables::selectedCharacter = "Character_2";
    GlobalVariables::selectedPotionRecipe = &recipe;
    GlobalVariables::lastMiniGamePlayed = 3;
    GlobalVariables::previousScene = "11_Collection";
    GlobalVariables::lastCreatureUnlocked = "CreatureOwl";
    GlobalVariables::paused = true;
    GlobalVariables::characterDressUpData.hat = &hat;
    SoundManager::musicOn = 0;
    SoundManager::soundOn = 0;
    MenuManager::mainSceneLoadCount = 2;
    GlobalVariables::gameFinished = true;
    GlobalVariables::celebrating = true;
    ItemType::currentItemType = MiniGamesEnum::MemoryGame;
    // Listeners can't be compared directly, so each one counts its calls. After the reset the
    // events are raised again and the counts must stay at zero.
    int rewards = 0;
    AdsManager::OnVideoRewarded.AddListener([&] { ++rewards; });
    int announcements = 0;
    SelectCategoryButton::categorySelected.AddListener(
        [&](const std::string&) { ++announcements; });
    int steps = 0;
    PlayProgress::stepTaken.AddListener([&] { ++steps; });
    ASSERT_EQ(SoundManager::Instance(), sounds.manager);

    GameStatics::Reset();

    EXPECT_EQ(GlobalVariables::sceneToLoad, "");
    EXPECT_EQ(GlobalVariables::selectedCharacter, "Character_0");
    EXPECT_FALSE(GlobalVariables::selectedPotionRecipe);
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, -1);
    EXPECT_EQ(GlobalVariables::previousScene, "");
    EXPECT_EQ(GlobalVariables::lastCreatureUnlocked, "");
    EXPECT_FALSE(GlobalVariables::paused);
    EXPECT_FALSE(GlobalVariables::characterDressUpData.hat);
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_EQ(MenuManager::mainSceneLoadCount, 0);
    EXPECT_FALSE(GlobalVariables::gameFinished);
    EXPECT_FALSE(GlobalVariables::celebrating);
    EXPECT_EQ(ItemType::currentItemType, MiniGamesEnum::HiddenObject);
    AdsManager::OnVideoRewarded.Invoke();
    EXPECT_EQ(rewards, 0) << "a reward listener of one test does not hear the next one's videos";
    SelectCategoryButton::categorySelected.Invoke("Hats");
    EXPECT_EQ(announcements, 0);
    PlayProgress::Step();
    EXPECT_EQ(steps, 0);
    // The first rig is still in scope, yet the new manager must become the Instance. The Ref is
    // taken before the step, so it shows whether the new object outlived it.
    SoundRig next;
    platform::Ref<platform::GameObject> nextObject = next.object;
    engine.Step();
    EXPECT_TRUE(nextObject) << "a manager made after the reset is the first of its run";
    EXPECT_EQ(SoundManager::Instance(), next.manager);
}

TEST(GameStatic, ResetBringsBackTheStartValueOfEveryKind) {
    // Statics inside a function are reached by the reset as well, and not just those at namespace
    // or class scope.
    static GameStatic<std::string> text{"start"};
    static GameStatic<int> number{3};
    static GameStatic<std::vector<int>> list{{1, 2}};
    text = "changed";
    text += "!";
    // Assignment and increment go through the wrapper like plain operations: 3 becomes 4, then 5,
    // and the reset brings back 3 rather than the value last assigned.
    number = 4;
    ++number;
    list.push_back(3);
    EXPECT_EQ(text, "changed!");
    EXPECT_EQ(number, 5);

    GameStatics::Reset();

    EXPECT_EQ(text, "start");
    EXPECT_EQ(number, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

TEST(MutableStatics, NamesEveryKindOfStateThatOutlivesACallAndNoConstant) {
    // `found` lists the expected names in source order, repeats included: a static member declared
    // in its class and defined outside it is reported twice, hence count, cache, count. An array
    // of const char* counts as state because its pointers can be changed, whereas const char*
    // const does not. In the long last case only `text` is left for the same reason; the member
    // `kept` is passed over as a GameStatic.
    struct Case {
        const char* source;
        std::vector<std::string> found;
    } cases[] = {
        {"namespace {\nint counter = 0;\nstd::vector<std::string> names;\n}", {"counter", "names"}},
        {"namespace game::inner {\nFoo bar{1, 2};\nstatic Thing* current = nullptr;\n}",
         {"bar", "current"}},
        {"const char* labels[] = {\"a\"};\nstd::function<void()> hook;", {"labels", "hook"}},
        {"struct X {\n    static int count;\n    static inline std::map<int, int*> cache;\n};\n"
         "int X::count = 0;",
         {"count", "cache", "count"}},
        {"class X {\npublic:\n    static X* Make() { static int made = 0; return nullptr; }\n};",
         {"made"}},
        {"void G() {\n    if (a) {\n        static std::string last;\n    }\n}", {"last"}},
        {"static inline AdsPort* (*find)() = nullptr;", {"find"}},
        {"thread_local int scratch;", {"scratch"}},
        // Constants, functions, types, members and what a comment or a text holds.
        {"constexpr int limit = 3;\nconst std::string title = \"x\";\n"
         "const char* const fixed[] = {\"a\"};\nint Helper(int a);\n"
         "static void Run() { int local = 0; }\nusing Names = std::vector<std::string>;\n"
         "enum class E { A, B };\ntemplate <class T>\nstruct Y : T {\n    int member = 0;\n"
         "    static constexpr int k = 1;\n    static const int c = 2;\n"
         "    static inline GameStatic<int> kept{0};\n    static void F();\n    bool "
         "operator<(const Y&) const;\n};\n"
         "// static int commented = 0;\nconst char* text = \"static int quoted = 0;\";\n"
         "#define COUNT static int counted = 0;\n",
         {"text"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const MutableStatic& found : MutableStatics(c.source))
            names.push_back(found.name);
        EXPECT_EQ(names, c.found) << c.source;
    }
    std::vector<MutableStatic> lines = MutableStatics("// one\n\nnamespace {\n\nint late;\n}");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, 5);
}

// Every static of the game is a GameStatic, so that GameStatics::Reset leaves none behind.
TEST(MutableStatics, TheGameDeclaresEveryStaticAsAGameStatic) {
    // Not game state: the home's own list, and the ads port's finder, which registering the
    // game's types fills in with the same function in every run.
    const std::set<std::string> notGameState = {"core/GameStatics.cpp: resets",
                                                "core/AdsPort.h: find"};
    // The sources are expected in "src" beside the test folder.
    const std::filesystem::path src =
        std::filesystem::path(MOONBREW_TEST_DIR).parent_path() / "src";
    // Collects the finds in the same form as notGameState, so the list can be checked in the other
    // direction after the walk.
    std::set<std::string> seen;
    for (auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::filesystem::path relative = entry.path().lexically_relative(src);
        const std::string extension = entry.path().extension().string();
        // Leaves out everything whose first folder is "platform". Directories drop out here too,
        // as their names lack a source extension.
        if (*relative.begin() == "platform" || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        const std::string source{std::istreambuf_iterator<char>(in), {}};
        for (const MutableStatic& found : MutableStatics(source)) {
            // generic_string gives forward slashes on every system, so a key such as
            // "core/AdsPort.h: find" matches the list everywhere.
            const std::string key = relative.generic_string() + ": " + found.name;
            seen.insert(key);
            if (!notGameState.contains(key))
                ADD_FAILURE() << "src/" << relative.generic_string() << ":" << found.line << ": `"
                              << found.name
                              << "` is state that GameStatics::Reset cannot bring back: declare it "
                                 "as a GameStatic (core/GameStatic.h)";
        }
    }
    // An exception that no longer matches anything fails the test, which keeps the list from
    // excusing a later static of the same name.
    for (const std::string& allowed : notGameState)
        EXPECT_TRUE(seen.contains(allowed)) << allowed << " is gone: take it off the list";
}

} // namespace
