/*
 * Plays the logo animation, counts the start and waits out a fixed delay before it loads the home
 * screen, all in one routine.
 */
#include "core/SplashScene.h"

#include "core/GamePrefs.h"
#include "core/SceneChange.h"
#include "core/SceneLookup.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"
#include "platform/scenes/SceneManager.h"

namespace {

constexpr const char* homeScene = "02_HomeScreen";

} // namespace

platform::Routine SplashScene::Start() {
    SceneLookup::At<platform::Animator>("Canvas/Logo/AnimationHolder").Play("LogoArrival");
    sceneToLoad = homeScene;
    appStartedNumber = GamePrefs::CountStart();
    // In single precision twenty steps of 0.05 reach 1: about a second however fast the load.
    while (myProgress < 1) {
        myProgress += 0.05f;
        co_await platform::Seconds(0.05);
    }
    // Loading begins only after the delay, so its time comes on top.
    progress = platform::SceneManager::LoadSceneAsync(sceneToLoad);
    co_await platform::Until(progress);
    // With no home screen there is nothing to go on to, so the game ends.
    if (!progress->succeeded()) SceneChange::CannotGoOn(sceneToLoad);
}

void SplashScene::Describe(platform::TypeInfo& type) {
    type.Lookup("Canvas/Logo/AnimationHolder");
    type.LoadsScene(homeScene);
}
