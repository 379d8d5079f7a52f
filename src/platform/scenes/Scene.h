// A loaded scene: its name and the root objects it owns.
#pragma once

#include "platform/objects/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene {
public:
    explicit Scene(std::string name) : sceneName(std::move(name)) {}

    const std::string& name() const { return sceneName; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return rootObjects.items(); }
    // Objects are active in the hierarchy only in a live scene.
    bool isLive() const { return live; }
    GameObject* AddRoot(std::unique_ptr<GameObject> object);
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;

    std::string sceneName;
    ChildList rootObjects;
    bool live = false;
};

} // namespace platform
