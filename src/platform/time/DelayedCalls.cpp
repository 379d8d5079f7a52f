/*
 * Keeps pending calls in one list, which Run goes through to make those that are due. Cancelling
 * only marks an entry, and Run erases marked ones after its loop, so a called method may cancel or
 * add calls without shifting the entries being walked.
 */
#include "platform/time/DelayedCalls.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/Guard.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace platform {

void DelayedCalls::Add(Behaviour& owner, DelayedMethod method, double delay, double rate) {
    calls.push_back({Ref<Behaviour>(&owner), &owner, method, clock.Time() + std::max(0.0, delay),
                     rate, clock.FrameCount()});
}

void DelayedCalls::Cancel(const Behaviour& owner, DelayedMethod method) {
    for (Call& call : calls)
        if (call.ownerKey == &owner && call.method == method) call.cancelled = true;
}

void DelayedCalls::CancelAll(const Behaviour& owner) {
    for (Call& call : calls)
        if (call.ownerKey == &owner) call.cancelled = true;
}

bool DelayedCalls::IsPending(const Behaviour& owner, DelayedMethod method) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& call) {
        return !call.cancelled && call.ownerKey == &owner && call.method == method;
    });
}

void DelayedCalls::Run(double now, long frame) {
    // Calls added while running wait for a later frame.
    size_t count = calls.size();
    // Goes by index because a called method may add calls and reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        if (calls[i].cancelled || calls[i].frameAdded >= frame || now < calls[i].due) continue;
        Behaviour* owner = calls[i].owner.Get();
        if (!owner) {
            calls[i].cancelled = true;
            continue;
        }
        DelayedMethod method = calls[i].method;
        // The entry is settled before the call, so a one-time method can add itself again. Repeats
        // count from the due time, not from now: due at 1.0 with rate 0.5 but run at 1.2, the next
        // is due at 1.5.
        if (calls[i].rate >= 0)
            calls[i].due += std::max(calls[i].rate, 1e-6);
        else
            calls[i].cancelled = true;
        Guarded(owner, "Invoke", [&] { method(*owner); });
    }
    calls.erase(
        std::remove_if(calls.begin(), calls.end(), [](const Call& c) { return c.cancelled; }),
        calls.end());
}

} // namespace platform
