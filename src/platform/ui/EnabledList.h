// The enabled components of one type, in the order they were enabled; an engine system, so
// each engine has its own.
#pragma once

#include "platform/Engine.h"
#include "platform/EngineSystem.h"

#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class EnabledList : public EngineSystem {
public:
    static EnabledList& Of() { return Engine::Current().System<EnabledList<T>>(); }

    void Add(T& item) {
        if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
    }
    void Remove(T& item) { std::erase(list, &item); }
    const std::vector<T*>& items() const { return list; }

private:
    std::vector<T*> list;
};

} // namespace platform
