// A channel data asset that scenes share: raising it calls every listener registered now.
#pragma once

#include "platform/content/DataAsset.h"
#include "platform/objects/Guard.h"
#include "platform/objects/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

template <class... Args>
class EventChannelListener;

template <class... Args>
class EventChannel : public platform::DataAsset {
public:
    using Listener = EventChannelListener<Args...>;

    // Calls the last registered first. A listener registered by a response waits for the next
    // raise; one unregistered by a response is not called, whichever listener the response was.
    void Rise(Args... args) {
        walks.push_back(static_cast<std::ptrdiff_t>(listeners.size()) - 1);
        const size_t walk = walks.size() - 1;
        for (; walks[walk] >= 0; --walks[walk]) {
            Listener* listener = listeners[walks[walk]].Get();
            if (!listener) continue;
            platform::Guarded(listener, "OnEventRaised", [&] { listener->OnEventRaised(args...); });
        }
        walks.pop_back();
    }

    // A listener registered twice is called twice.
    void RegisterListener(Listener* listener) { listeners.emplace_back(listener); }

    // Removes the first occurrence only.
    void UnregisterListener(Listener* listener) {
        auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found == listeners.end()) return;
        const std::ptrdiff_t index = found - listeners.begin();
        listeners.erase(found);
        // Entries above the removed one moved down: every raise under way moves with them.
        for (std::ptrdiff_t& position : walks)
            if (index < position) --position;
    }

    const std::vector<platform::Ref<Listener>>& Listeners() const { return listeners; }

private:
    std::vector<platform::Ref<Listener>> listeners;
    // The position of each raise under way, innermost last.
    std::vector<std::ptrdiff_t> walks;
};
