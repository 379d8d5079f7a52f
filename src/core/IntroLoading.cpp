#include "core/IntroLoading.h"

#include "core/SceneChange.h"

namespace {

constexpr const char* splashScene = "01_Splash";

} // namespace

platform::Routine IntroLoading::Start() {
    co_await platform::Seconds(3);
    co_await SceneChange::Load(splashScene);
    SceneChange::CannotGoOn(splashScene);
}
