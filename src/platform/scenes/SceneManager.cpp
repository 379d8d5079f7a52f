#include "platform/scenes/SceneManager.h"

#include "platform/Engine.h"

namespace platform {

namespace {

// A page in the browser runs no threads: there a scene is prepared in the frame that takes it.
#ifdef __EMSCRIPTEN__
constexpr std::launch backgroundLaunch = std::launch::deferred;
#else
constexpr std::launch backgroundLaunch = std::launch::async;
#endif

} // namespace

void VisitLoadedObjects(const std::function<bool(GameObject&)>& visitor) {
    Engine::Current().scenes.Visit(visitor);
}

SceneManager::SceneManager(Engine& engine)
    : engine(engine), active(std::make_unique<Scene>("", engine)),
      survivors(std::make_unique<Scene>("DontDestroyOnLoad", engine)) {
    active->live = true;
    survivors->live = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::LoadScene(std::string_view name) {
    Engine::Current().scenes.Request(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().scenes.RequestAsync(name);
}

std::string SceneManager::ActiveSceneName() {
    return Engine::Current().scenes.active->name();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->root();
    SceneManager& scenes = Engine::Current().scenes;
    // A root already among the survivors keeps its place; adding it again would put it last.
    if (root->scene() == scenes.survivors.get()) return;
    root->SetParent(nullptr);
    std::unique_ptr<GameObject> self = root->Detach();
    if (self) scenes.survivors->AddRoot(std::move(self));
}

void SceneManager::Request(std::string_view name) {
    // A later request replaces one not yet applied.
    pending = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::RequestAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (background) background->operation->Finish(false);
    std::string sceneName(name);
    ScenePreparer prepare = preparer;
    background = Background{
        sceneName,
        std::async(backgroundLaunch,
                   [prepare, sceneName] { return prepare ? prepare(sceneName) : SceneBuilder{}; }),
        operation};
    return operation;
}

bool SceneManager::LoadNow(const std::string& name) {
    return Switch(Build(preparer ? preparer(name) : SceneBuilder{}, name));
}

// A pending request goes first and leaves a background load for a later call. A background load is
// taken on its second turn, ready or not: get() blocks until the worker is done.
void SceneManager::ApplyPendingLoad() {
    if (pending) {
        std::string name = std::move(*pending);
        // Emptied before the load, so that a request made by a creation call of the new scene is
        // kept for the next call.
        pending.reset();
        LoadNow(name);
        return;
    }
    if (!background) return;
    // A background load always takes at least one whole frame, so runs stay deterministic.
    if (!background->waitedOneFrame) {
        background->waitedOneFrame = true;
        return;
    }
    Background load = std::move(*background);
    background.reset();
    bool ok = Switch(Build(load.prepared.get(), load.name));
    load.operation->Finish(ok);
}

std::unique_ptr<Scene> SceneManager::Build(const SceneBuilder& build, const std::string& name) {
    // A builder reports its own failure, with the reason.
    if (build) return build();
    Log::Error("Scene '" + name + "' could not be loaded: there is no content to load it from");
    return nullptr;
}

// A null scene returns before anything is torn down, which keeps the old one. The new scene must
// be live before RefreshActive, or its objects would stay inactive.
bool SceneManager::Switch(std::unique_ptr<Scene> scene) {
    if (!scene) return false;
    engine.FlushDestroys();
    TearDown(*active);
    active = std::move(scene);
    engine.clock.MarkSceneLoaded();
    active->live = true;
    // Creation and enable calls of every object first, in hierarchy order. Over a copy of the
    // roots: a creation call may move its root to the survivors.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : active->roots())
        roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) root->RefreshActive();
    return true;
}

void SceneManager::TearDown(Scene& scene) {
    // By place: a destroy call may move a root away.
    for (size_t i = 0; i < scene.roots().size(); ++i)
        engine.TearDownTree(*scene.roots()[i]);
    // The roots stay owned while their trees are torn down, and are dropped only afterwards.
    scene.rootObjects.Clear();
}

void SceneManager::Visit(const std::function<bool(GameObject&)>& visitor) {
    // Visits a parent before its children; true from the visitor ends the whole walk, survivors
    // included. Indexes and a fresh size at each step leave no stale iterator if a visitor changes
    // a list.
    std::function<bool(GameObject&)> walk = [&](GameObject& object) {
        if (visitor(object)) return true;
        for (size_t i = 0; i < object.children().size(); ++i)
            if (walk(*object.children()[i])) return true;
        return false;
    };
    for (Scene* scene : {active.get(), survivors.get()})
        for (size_t i = 0; i < scene->roots().size(); ++i)
            if (walk(*scene->roots()[i])) return;
}

void SceneManager::Clear() {
    if (background) {
        // Lets a preparer still running on the worker end before the scenes go.
        background->prepared.wait();
        background.reset();
    }
    TearDown(*active);
    TearDown(*survivors);
}

} // namespace platform
