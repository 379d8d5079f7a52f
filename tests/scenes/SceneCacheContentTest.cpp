// Every scene of the game read back from the scene cache, or cooked by the build, is the scene
// its YAML builds.
#include "cook/ContentCooker.h"
#include "core/GameStatics.h"
#include "support/TestEngine.h"

#include "game/GameTypes.h"

#include "platform/content/ObjectCopier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>

using namespace platform;

namespace fs = std::filesystem;

namespace {

// Each scene in its binary form, as the engine's content loads it now.
std::map<std::string, std::string> EncodeEveryScene(TestEngine& engine) {
    std::map<std::string, std::string> encoded;
    for (auto& entry : fs::directory_iterator(fs::path(MOONBREW_CONTENT_DIR) / "scenes")) {
        std::string name = entry.path().stem().string();
        std::string error;
        std::unique_ptr<Scene> scene = engine->content.LoadScene(name, error);
        EXPECT_NE(scene, nullptr) << name << ": " << error;
        // A scene that fails to load is reported and left out, and the rest are still encoded.
        if (!scene) continue;
        BuiltScene copy;
        // Encode wants a BuiltScene, while the loaded scene keeps its own roots, so it is given a
        // copy of the trees.
        copy.roots = ObjectCopier::CopyTrees(engine->types, scene->roots());
        encoded[name] =
            engine->content.cache().Encode(engine->content.SceneFile(name), copy, engine->types);
        EXPECT_FALSE(encoded[name].empty()) << name << " has a component that cannot be kept";
    }
    return encoded;
}

TEST(SceneCacheOnTheGame, EverySceneReadsBackAsItsFileBuildsIt) {
    GameStatics statics;
    fs::path cache = fs::temp_directory_path() /
                     ("moonbrew-cache-test-" + std::to_string(std::random_device{}()));
    std::map<std::string, std::string> built;
    {
        // The folder is new, so the first engine has to build the scenes from their YAML and fills
        // the cache on the way. The block ends its life before the second engine opens the same
        // folder.
        TestEngine first(MOONBREW_CONTENT_DIR, cache.string());
        RegisterGameTypes(first->types);
        built = EncodeEveryScene(first);
    }
    // Without scenes both maps would be empty and equal, and the test would pass on nothing.
    ASSERT_GT(built.size(), 5u);
    TestEngine second(MOONBREW_CONTENT_DIR, cache.string());
    RegisterGameTypes(second->types);
    // The cache is asked before the second engine loads a scene, because loading would add an
    // entry that was missing and so hide the gap.
    for (auto& [name, bytes] : built) {
        SceneCache::Lookup found =
            second->content.cache().Find(second->content.SceneFile(name), second->types);
        EXPECT_TRUE(found.bytes.has_value()) << name << " " << found.cacheFault;
    }
    EXPECT_EQ(EncodeEveryScene(second), built);
    EXPECT_FALSE(second.Logged("The scene cache of"));
    fs::remove_all(cache);
}

TEST(CookedContent, EverySceneAndTemplateCooksAndIsReadBackAsItsFileBuildsIt) {
    GameStatics statics;
    fs::path cooked = fs::temp_directory_path() /
                      ("moonbrew-cooked-test-" + std::to_string(std::random_device{}()));
    std::map<std::string, std::string> built;
    {
        TestEngine cook(MOONBREW_CONTENT_DIR);
        RegisterGameTypes(cook->types);
        std::vector<std::string> faults;
        int written = ContentCooker(*cook).CookAll(cooked.string(), faults);
        // Comparing with an empty list, rather than asking for empty(), prints the faults when the
        // check fails.
        EXPECT_EQ(faults, std::vector<std::string>{});
        EXPECT_GT(written, 50);
        built = EncodeEveryScene(cook);
    }
    TestEngine second(MOONBREW_CONTENT_DIR, {}, cooked.string());
    RegisterGameTypes(second->types);
    EXPECT_EQ(EncodeEveryScene(second), built);
    // Equal bytes could also come from building the YAML again, so it takes the log to show that
    // the cooked files were used.
    for (auto& [name, bytes] : built)
        EXPECT_TRUE(
            second.Logged("debug: content/scenes/" + name + ".yaml is read from the cooked folder"))
            << name;
    EXPECT_FALSE(second.Logged("is read from its YAML"))
        << "every template the scenes hold read cooked too";
    EXPECT_FALSE(second.Logged("The cooked file of"));
    fs::remove_all(cooked);
}

} // namespace
