// The ordered children of an object, or the roots of a scene. Taking an object out leaves a
// hole, closed in one pass at the next look at the list: destroying many siblings in one frame
// then costs one shift of the rest, not one for each. Every object knows its place, so taking
// it out does not search.
#pragma once

#include <memory>
#include <vector>

namespace platform {

class GameObject;

class ChildList {
public:
    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    // The objects in order, without holes.
    const std::vector<std::unique_ptr<GameObject>>& items() const;
    int size() const { return static_cast<int>(objects.size() - holes); }
    int IndexOf(const GameObject& object) const;

    void Insert(int index, std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Take(GameObject& object);
    void Move(GameObject& object, int index);
    // Destroys the objects first to last.
    void Clear();

private:
    void Close() const;
    void Renumber(size_t from, size_t to) const;

    mutable std::vector<std::unique_ptr<GameObject>> objects;
    mutable size_t holes = 0;
};

} // namespace platform
