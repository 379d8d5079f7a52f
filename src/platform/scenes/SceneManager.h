// Loads scenes by name, at the end of the frame or in the background, and keeps survivors.
#pragma once

#include "platform/scenes/AsyncOperation.h"
#include "platform/scenes/Scene.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Engine;

class SceneManager {
public:
    // Builds the scene on the main thread; returns null (having logged why) when it cannot.
    using SceneBuilder = std::function<std::unique_ptr<Scene>()>;
    // Reads a scene's content; safe to call from a worker thread.
    using ScenePreparer = std::function<SceneBuilder(const std::string& name)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::string ActiveSceneName();
    // Moves the object's root to the scene of objects that survive scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    void SetPreparer(ScenePreparer preparer) { this->preparer = std::move(preparer); }
    Scene& ActiveScene() { return *active; }
    Scene& Survivors() { return *survivors; }
    // Loads and switches now; false (and the old scene kept) when the scene cannot be built.
    bool LoadNow(const std::string& name);
    void Request(std::string_view name);
    std::shared_ptr<AsyncOperation> RequestAsync(std::string_view name);
    // The scene change asked for during the frame, at its end.
    void ApplyPendingLoad();
    void Visit(const std::function<bool(GameObject&)>& visitor);
    // Tears every scene down, survivors included.
    void Clear();

private:
    static std::unique_ptr<Scene> Build(const SceneBuilder& build, const std::string& name);
    bool Switch(std::unique_ptr<Scene> scene);
    void TearDown(Scene& scene);

    Engine& engine;
    ScenePreparer preparer;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> survivors;
    std::optional<std::string> pending;
    struct Background {
        std::string name;
        std::future<SceneBuilder> prepared;
        std::shared_ptr<AsyncOperation> operation;
        bool waitedOneFrame = false;
    };
    std::optional<Background> background;
};

} // namespace platform
