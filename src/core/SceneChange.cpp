/*
 * Starts scene loads as routines whose remaining lines deal with failure, and offers an exit for
 * callers that need the scene.
 */
#include "core/SceneChange.h"

#include "platform/scenes/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"

namespace {

void ReportFailure(const std::string& name) {
    platform::Log::Error("Can't load scene: '" + name + "' could not be loaded");
}

} // namespace

void SceneChange::CannotGoOn(const std::string& name) {
    platform::Log::Error("The game cannot go on without the scene '" + name + "'");
    platform::Application::Quit(1);
}

platform::Routine SceneChange::Load(std::string name) {
    platform::SceneManager::LoadScene(name);
    co_await platform::NextFrame();
    // No check is needed, as a load that worked has ended this routine.
    ReportFailure(name);
}

platform::Routine SceneChange::LoadInBackground(std::string name) {
    auto operation = platform::SceneManager::LoadSceneAsync(name);
    co_await platform::Until(operation);
    // The wait ends with the operation, so its outcome is asked before logging.
    if (!operation->succeeded()) ReportFailure(name);
}
