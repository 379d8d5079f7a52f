#include "core/IntroLoading.h"

#include "platform/scenes/SceneManager.h"

platform::Routine IntroLoading::Start() {
    co_await platform::Seconds(3);
    platform::SceneManager::LoadScene("01_Splash");
}
