// An event of an ad service. Services raise it from any thread; its handlers run on the main
// thread when the engine drains its queue, and a handler whose owner is gone is dropped.
#pragma once

#include "platform/content/SceneEvent.h"
#include "platform/services/MainThreadQueue.h"

#include <functional>
#include <memory>

namespace platform {

template <class... Args>
class AdEvent {
public:
    explicit AdEvent(MainThreadQueue& queue) : queue(&queue) {}

    // Main thread.
    ListenerId Subscribe(const Object& owner, std::function<void(Args...)> handler) {
        return listeners->AddListener(owner, std::move(handler));
    }
    void Unsubscribe(ListenerId id) { listeners->RemoveListener(id); }
    int subscriberCount() const { return listeners->ListenerCount(); }

    // Any thread.
    void Raise(Args... args) {
        std::weak_ptr<SceneEventT<Args...>> target = listeners;
        queue->Post([target, args...] {
            if (auto alive = target.lock()) alive->Invoke(args...);
        });
    }

private:
    MainThreadQueue* queue;
    std::shared_ptr<SceneEventT<Args...>> listeners = std::make_shared<SceneEventT<Args...>>();
};

} // namespace platform
