/*
 * Draws the start-up and loading scenes offscreen and compares frames to see that the picture
 * keeps changing, then checks that the start-up sound follows the sound setting. The constructor
 * gives the engine an offscreen renderer and keeps a pointer to it, through which the frames are
 * read back.
 */
#include "support/GameTest.h"

#include "platform/audio/AudioSource.h"
#include "platform/headless/OffscreenRenderer.h"
#include "platform/objects/GameObject.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The game's start-up and loading scenes, drawn small offscreen.
class LivelyScenes : public GameTest {
protected:
    LivelyScenes() : GameTest(MOONBREW_CONTENT_DIR) {
        std::string error;
        auto backend = OffscreenRenderer::Create(320, 180, error);
        EXPECT_TRUE(backend) << error;
        // Taken before the move, which leaves backend empty; the rendering system owns the
        // renderer from then on.
        renderer = backend.get();
        engine->rendering().SetBackend(std::move(backend));
    }

    // The pixels that differ between the frames drawn half a second apart.
    int ChangedInHalfASecond() {
        std::string error;
        SurfacePtr before = renderer->ReadFrame(error);
        // Thirty frames are half a second at 60 a second.
        engine.Step(30);
        SurfacePtr after = renderer->ReadFrame(error);
        int changed = 0;
        // A pixel is compared as one 32-bit value, so it counts once however many of its channels
        // differ.
        for (int i = 0; i < before->w * before->h; ++i)
            changed +=
                static_cast<Uint32*>(before->pixels)[i] != static_cast<Uint32*>(after->pixels)[i];
        return changed;
    }
    bool Playing(const std::string& sound) {
        return GameObject::FindInScenes("SoundManager/" + sound)
            ->GetComponent<AudioSource>()
            ->isPlaying();
    }

    SdlRenderer* renderer = nullptr;
};

// A child waiting sees something move in every half second of the wait.
TEST_F(LivelyScenes, StartUpAndLoadingKeepMoving) {
    ASSERT_TRUE(engine->scenes.LoadNow("00_Startup"));
    // Each round is 1 + 30 frames, so the five cover 155 frames, a little over two and a half
    // seconds.
    for (int second = 0; second < 5; ++second) {
        engine.Step();
        // The frame has 320 * 180 = 57600 pixels, so 200 asks for about a third of a percent to
        // change.
        EXPECT_GT(ChangedInHalfASecond(), 200) << "start-up, half second " << second;
    }
    ASSERT_TRUE(engine->scenes.LoadNow("LoadingScene"));
    engine.Step();
    EXPECT_GT(ChangedInHalfASecond(), 200) << "loading";
}

class StartUpChime : public LivelyScenes, public ::testing::WithParamInterface<int> {};

TEST_P(StartUpChime, SoundsUnlessTheSoundIsOff) {
    // Stored before the load, so the setting is already there when the scene starts.
    engine->prefs.SetInt("SoundOn", GetParam());
    ASSERT_TRUE(engine->scenes.LoadNow("00_Startup"));
    bool chimed = false;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        // Asked after each frame and remembered, because the sound may be over before the 60
        // frames are. With the setting at 0 it must not play in any of them.
        chimed |= Playing("Correct2");
    }
    EXPECT_EQ(chimed, GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, StartUpChime, ::testing::Values(1, 0));

} // namespace
