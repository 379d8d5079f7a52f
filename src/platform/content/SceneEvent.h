// A list of callbacks: those set up in content and those added by code, kept apart.
#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/content/PersistentCall.h"
#include "platform/objects/Guard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using ListenerId = unsigned long long;

// Callbacks from content sit in persistent, which the codec below loads, copies and stores;
// listeners added by code exist only at run time. Removing a listener marks its entry, and Compact
// erases marked entries once no raise is running.
template <class... Args>
class SceneEventT {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) { return Add(std::move(listener), {}, false); }
    // The listener goes away with its owner.
    ListenerId AddListener(const Object& owner, Listener listener) {
        // Only a weak handle is kept, so the event does not keep the owner's handle alive; Invoke
        // drops the entry once the owner is gone.
        return Add(std::move(listener), owner.Handle(), true);
    }
    void RemoveListener(ListenerId id) {
        // Marking instead of erasing keeps the indices of a running Invoke valid when a listener
        // removes itself or another.
        for (auto& entry : listeners)
            if (entry.id == id) entry.removed = true;
        Compact();
    }
    // Removes what code added; the callbacks from content stay.
    void RemoveAllListeners() {
        for (auto& entry : listeners)
            entry.removed = true;
        Compact();
    }
    int GetPersistentEventCount() const { return static_cast<int>(persistent.size()); }
    // An owned listener whose owner has gone still counts until the next Invoke reaches it and
    // marks it.
    int ListenerCount() const {
        int count = 0;
        for (auto& entry : listeners)
            count += entry.removed ? 0 : 1;
        return count;
    }

    // Content callbacks first, then code listeners; a listener removed during the raise is
    // not called, one added during it waits for the next raise.
    void Invoke(Args... args) {
        // Content callbacks all share this one converted argument, while code listeners get the
        // typed args.
        Argument eventArgument = ToArgument(args...);
        for (size_t i = 0; i < persistent.size(); ++i)
            persistent[i].Call(eventArgument);
        // A listener may raise this same event again; the inner raise then leaves the list
        // uncompacted, and the outermost one erases.
        ++depth;
        // Fixed before the loop: with 3 listeners, a fourth added by the first lands at index 3
        // and is not reached.
        size_t count = listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners[i].removed) continue;
            // This test comes before the next one, which dereferences the locked handle and so
            // needs it to exist.
            if (listeners[i].owned && listeners[i].owner.expired()) {
                listeners[i].removed = true;
                continue;
            }
            // The handle can outlive its object when something else holds it; a null target then
            // marks the owner as gone.
            if (listeners[i].owned && !listeners[i].owner.lock()->target) {
                listeners[i].removed = true;
                continue;
            }
            // Called through a copy, because a listener that adds another can make the vector
            // reallocate and move the function being run.
            Listener call = listeners[i].listener;
            Guarded(nullptr, "Event listener", [&] { call(args...); });
        }
        --depth;
        Compact();
    }

    std::vector<PersistentCall> persistent;

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        std::weak_ptr<ObjectHandle> owner;
        // Tells a listener without an owner from one whose owner has gone, as the weak pointer is
        // expired in both cases.
        bool owned;
        bool removed = false;
    };

    ListenerId Add(Listener listener, std::weak_ptr<ObjectHandle> owner, bool owned) {
        // Ids count up from 1 and are not reused, so removing an id twice does nothing the second
        // time.
        ListenerId id = nextId++;
        listeners.push_back({id, std::move(listener), std::move(owner), owned});
        return id;
    }
    void Compact() {
        if (depth > 0) return;
        std::erase_if(listeners, [](const Entry& entry) { return entry.removed; });
    }
    static Argument ToArgument() { return {}; }
    // The argument's kind is settled at compile time; a type of kind None gives an empty argument.
    template <class A>
    static Argument ToArgument(const A& value) {
        if constexpr (EventArgumentKind<A>::kind == ArgumentKind::Object)
            return Ref<GameObject>(value);
        else if constexpr (EventArgumentKind<A>::kind != ArgumentKind::None)
            return value;
        else
            return {};
    }
    // A content callback takes at most one argument, so an event with two or more passes it an
    // empty one.
    template <class A, class B, class... Rest>
    static Argument ToArgument(const A&, const B&, const Rest&...) {
        return {};
    }

    std::vector<Entry> listeners;
    ListenerId nextId = 1;
    int depth = 0;
};

using SceneEvent = SceneEventT<>;

template <class... Args>
struct FieldCodec<SceneEventT<Args...>> {
    // Appends the kind number of each argument: kinds 1 and 2 give "event 1 2", and no arguments
    // give "event".
    static std::string Signature() {
        return ("event" + ... +
                (" " + std::to_string(static_cast<int>(EventArgumentKind<Args>::kind))));
    }
    static void Load(const ContentNode& node, SceneEventT<Args...>& value, LoadContext& context) {
        PersistentCall::LoadList(node, value.persistent, context,
                                 sizeof...(Args) == 1 ? EventArgumentKind<Args...>::kind
                                                      : ArgumentKind::None);
    }
    static void Copy(const SceneEventT<Args...>& from, SceneEventT<Args...>& to,
                     const CopyContext& context) {
        // Only the content callbacks are replaced; listeners that code added to the target stay.
        to.persistent.clear();
        to.persistent.resize(from.persistent.size());
        for (size_t i = 0; i < from.persistent.size(); ++i)
            from.persistent[i].CopyTo(to.persistent[i], context);
    }
    static void Write(const SceneEventT<Args...>& value, BinaryWriter& out) {
        out.U32(static_cast<std::uint32_t>(value.persistent.size()));
        for (const PersistentCall& call : value.persistent)
            call.Write(out);
    }
    // Mirrors Write: the count first, then each call in order, filled into freshly made elements.
    static void Read(BinaryReader& in, SceneEventT<Args...>& value) {
        value.persistent.clear();
        value.persistent.resize(in.Count());
        for (PersistentCall& call : value.persistent)
            call.Read(in);
    }
};

} // namespace platform
