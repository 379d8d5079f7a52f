// A behaviour registered with its channel exactly while it is enabled; it forwards each raise of
// the channel to its response.
#pragma once

#include "core/EventChannel.h"

#include "platform/content/SceneEvent.h"
#include "platform/objects/Behaviour.h"
#include "platform/services/Log.h"

#include <functional>
#include <string>
#include <string_view>

template <class... Args>
class EventChannelListener : public platform::Behaviour {
public:
    using Callback = std::function<void(Args...)>;

    platform::SceneEventT<Args...> response;

    void OnEventRaised(Args... args) { response.Invoke(args...); }

    // Code callbacks carry no name of their own, so the caller names the method for the log.
    platform::ListenerId AddListener(std::string_view method, Callback callback) {
        platform::Log::Info(std::string(method) + " listens on " + gameObject()->path());
        return response.AddListener(std::move(callback));
    }
    void RemoveListener(platform::ListenerId id) { response.RemoveListener(id); }
    // The callbacks set up in content stay.
    void RemoveAllListeners() { response.RemoveAllListeners(); }

protected:
    // The channel named in content; an empty reference fails the enable, as missing content does.
    virtual EventChannel<Args...>& Channel() = 0;

    void OnEnable() override {
        EventChannel<Args...>& channel = Channel();
        channel.RegisterListener(this);
        registeredWith = &channel;
    }
    // Leaves the channel it joined, even if the field was pointed elsewhere meanwhile.
    void OnDisable() override {
        if (registeredWith) registeredWith->UnregisterListener(this);
        registeredWith = nullptr;
    }

private:
    platform::Ref<EventChannel<Args...>> registeredWith;
};
