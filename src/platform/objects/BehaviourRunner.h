// Keeps the enabled and active behaviours and calls their per-frame callbacks in order.
#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class Behaviour;

class BehaviourRunner {
public:
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    void Forget(Behaviour& behaviour);

    // Before-first-frame calls, including those of behaviours the calls themselves create.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    // Drops the slots of removed behaviours; called once a frame.
    void Compact();

    std::size_t LiveCount() const { return live.size() - holes; }

private:
    template <class Call>
    void RunStarted(Call call);

    std::vector<Behaviour*> live;
    // In the order they were enabled; a forgotten one leaves a hole.
    std::vector<Behaviour*> pendingStart;
    std::size_t holes = 0;
};

} // namespace platform
