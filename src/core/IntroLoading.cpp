/*
 * Waits three seconds, then loads the splash; the last statement is reached only if that load
 * leaves this scene running.
 */
#include "core/IntroLoading.h"

#include "core/SceneChange.h"

#include "platform/content/TypeInfo.h"

namespace {

constexpr const char* splashScene = "01_Splash";

} // namespace

void IntroLoading::Describe(platform::TypeInfo& type) {
    type.LoadsScene(splashScene);
}

platform::Routine IntroLoading::Start() {
    co_await platform::Seconds(3);
    co_await SceneChange::Load(splashScene);
    SceneChange::CannotGoOn(splashScene);
}
