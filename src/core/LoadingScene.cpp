#include "core/LoadingScene.h"

#include "core/GlobalVariables.h"
#include "core/SceneChange.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"

namespace {

constexpr const char* homeScene = "02_HomeScreen";
// With the cover and the uncover, a scene change takes under a second.
constexpr float showSeconds = 0.3f;

} // namespace

void LoadingScene::Describe(platform::TypeInfo& type) {
    type.LoadsScene(homeScene);
}

platform::Routine LoadingScene::Start() {
    // The scene left behind takes its popups' pause with it.
    GlobalVariables::paused = false;
    co_await platform::Seconds(showSeconds);
    std::string target = GlobalVariables::sceneToLoad;
    if (target.empty())
        platform::Log::Error("Can't load scene: Level name to set");
    else
        co_await SceneChange::Load(target);
    // Still here: the name was wrong, and a child must not be left on a covered screen.
    if (target != homeScene) co_await SceneChange::Load(homeScene);
    SceneChange::CannotGoOn(homeScene);
}
