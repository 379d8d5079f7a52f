/*
 * Checks the button that switches music and effects together, by calling its own method and
 * reading back the playing sources, the sound flags, the stored preferences and the off mark. One
 * fixture stores the preferences, builds the sound rig, adds the button and steps a frame so that
 * it starts. The tests cover a press each way, the start from stored values, and a press after the
 * manager was destroyed.
 */
#include "audio/SoundRig.h"
#include "core/GameStatics.h"
#include "support/TestEngine.h"

#include "audio/SoundSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace platform;

namespace {

// The sound button with its off mark, started after the given preferences were stored.
struct SoundButton {
    explicit SoundButton(const std::function<void(Prefs&)>& store = [](Prefs&) {}) {
        engine.LoadScene("Home", "version: 1\nobjects: []\n");
        // Stored before the rig and the button exist, so whichever of them reads the preferences
        // as it starts finds them.
        store(engine->prefs);
        rig.emplace();
        GameObject* button = GameObject::Create("SoundButton");
        off = GameObject::Create("Off", button);
        off->SetActive(false);
        settings = button->AddComponent<SoundSettings>();
        settings->soundOnOff = off;
        engine.Step();
    }
    // Members are built in this order and destroyed in reverse, so the statics outlive the engine.
    // The rig is optional because it has to wait for the scene loaded in the constructor body.
    GameStatics statics;
    TestEngine engine;
    std::optional<SoundRig> rig;
    GameObject* off = nullptr;
    SoundSettings* settings = nullptr;
};

TEST(SoundSettings, TheButtonSwitchesMusicAndEffectsTogetherAndStoresTheChoice) {
    SoundButton home;
    home.rig->manager->Play_Music(AudioName::GameplayMusic);

    home.settings->SoundOnOff();
    EXPECT_TRUE(home.rig->Playing("ButtonClick")) << "the click is heard before sound goes off";
    EXPECT_FALSE(home.rig->Playing("GameplayMusic"));
    EXPECT_TRUE(home.off->activeSelf());
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_EQ(SoundManager::musicOn, 0);
    // The fallback of -1 is neither choice, so a key that was not written fails the check.
    EXPECT_EQ(home.engine->prefs.GetInt("SoundOn", -1), 0);
    EXPECT_EQ(home.engine->prefs.GetInt("MusicOn", -1), 0);

    // The click begun by the first press would otherwise still be playing and hide whether the
    // second press makes one.
    home.rig->Source("ButtonClick").Stop();
    home.settings->SoundOnOff();
    EXPECT_FALSE(home.rig->Playing("ButtonClick")) << "switching on is silent until the music";
    EXPECT_TRUE(home.rig->Playing("GameplayMusic"));
    EXPECT_FALSE(home.off->activeSelf());
    EXPECT_EQ(home.engine->prefs.GetInt("SoundOn", -1), 1);
    EXPECT_EQ(home.engine->prefs.GetInt("MusicOn", -1), 1);
}

TEST(SoundSettings, TheStoredChoiceShowsTheMarkAtStart) {
    struct Case {
        const char* what;
        std::function<void(Prefs&)> store;
        bool markShown;
    };
    const Case cases[] = {
        {"fresh installation", [](Prefs&) {}, false},
        {"stored off", [](Prefs& p) { p.SetInt("SoundOn", 0), p.SetInt("MusicOn", 0); }, true},
        {"stored on", [](Prefs& p) { p.SetInt("SoundOn", 1), p.SetInt("MusicOn", 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundButton home(c.store);
        EXPECT_EQ(home.off->activeSelf(), c.markShown);
    }
}

TEST(SoundSettings, WithoutASoundManagerTheButtonStillSwitchesAndSaves) {
    SoundButton home;
    Object::Destroy(home.rig->object);
    home.engine.Step();
    home.settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(home.off->activeSelf());
    EXPECT_EQ(home.engine->prefs.GetInt("SoundOn", -1), 0);
}

} // namespace
