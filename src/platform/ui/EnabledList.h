// The enabled components of one type, in the order they were enabled; the engine keeps one for
// each type that needs it.
#pragma once

#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class EnabledList {
public:
    void Add(T& item) {
        if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
    }
    void Remove(T& item) { std::erase(list, &item); }
    const std::vector<T*>& items() const { return list; }

private:
    std::vector<T*> list;
};

} // namespace platform
