// Delayed and repeated calls of a behaviour's methods, cancelled by method.
#pragma once

#include "platform/objects/Ref.h"

#include <vector>

namespace platform {

class Behaviour;
class Clock;

// Calls one method of the behaviour it is given.
using DelayedMethod = void (*)(Behaviour&);

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock(clock) {}

    // A negative rate calls once. Calls go on while the behaviour is disabled or its object
    // inactive; they end with its destruction or a cancel.
    void Add(Behaviour& owner, DelayedMethod method, double delay, double rate);
    void Cancel(const Behaviour& owner, DelayedMethod method);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, DelayedMethod method) const;
    void Run(double now, long frame);

private:
    struct Call {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        DelayedMethod method;
        double due;
        double rate;
        long frameAdded;
        bool cancelled = false;
    };
    const Clock& clock;
    std::vector<Call> calls;
};

} // namespace platform
