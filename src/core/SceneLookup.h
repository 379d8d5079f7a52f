// Objects and components that scene content must hold at the paths the game uses. A missing one
// throws, so the engine's guard reports the behaviour, its object and the path, and play goes on.
#pragma once

#include "platform/objects/GameObject.h"
#include "platform/objects/NullReference.h"

#include <string>
#include <string_view>

class SceneLookup {
public:
    // A path below the object, inactive objects included.
    static platform::GameObject& Child(const platform::GameObject& from, std::string_view path) {
        return Required(from.Find(path), path);
    }
    // A path from a root of the loaded scenes, inactive objects included.
    static platform::GameObject& InScenes(std::string_view path) {
        return Required(platform::GameObject::FindInScenes(path, true), path);
    }
    template <class T>
    static T& On(const platform::GameObject& object, std::string_view path) {
        return Required(object.GetComponent<T>(), path);
    }
    // A component on the object at a path from a root of the loaded scenes.
    template <class T>
    static T& At(std::string_view path) {
        return On<T>(InScenes(path), path);
    }
    template <class T>
    static T& Below(const platform::GameObject& from, std::string_view path) {
        return On<T>(Child(from, path), path);
    }

    // The first such component on the object at the path or below it.
    template <class T>
    static T& FirstBelow(const platform::GameObject& from, std::string_view path) {
        return Required(Child(from, path).GetComponentInChildren<T>(), path);
    }

    // What a lookup, field or argument gave, which content must not leave empty.
    template <class T>
    static T& Required(T* found, std::string_view what) {
        if (!found) throw platform::NullReference("nothing fitting at '" + std::string(what) + "'");
        return *found;
    }
};
