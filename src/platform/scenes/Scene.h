// A loaded scene: its name, the root objects it owns and the engine it is made for.
#pragma once

#include "platform/objects/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

class Scene {
public:
    Scene(std::string name, Engine& engine) : sceneName(std::move(name)), owner(engine) {}

    const std::string& name() const { return sceneName; }
    // Whose systems the scene's components join.
    Engine& engine() const { return owner; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return rootObjects.items(); }
    // Objects are active in the hierarchy only in a live scene.
    bool isLive() const { return live; }
    GameObject* AddRoot(std::unique_ptr<GameObject> object);
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;

    std::string sceneName;
    Engine& owner;
    ChildList rootObjects;
    bool live = false;
};

} // namespace platform
