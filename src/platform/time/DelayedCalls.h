// Delayed and repeated calls of a behaviour's data-callable operations, cancelled by name.
#pragma once

#include "platform/objects/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Behaviour;
class Clock;
class TypeRegistry;

class DelayedCalls {
public:
    DelayedCalls(const Clock& clock, const TypeRegistry& types) : clock(clock), types(types) {}

    // A negative rate calls once. Calls go on while the behaviour is disabled or its object
    // inactive; they end with its destruction or a cancel.
    void Add(Behaviour& owner, std::string_view operation, double delay, double rate);
    void Cancel(const Behaviour& owner, std::string_view operation);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, std::string_view operation) const;
    void Run(double now, long frame);

private:
    struct Call {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string operation;
        double due;
        double rate;
        long frameAdded;
        bool cancelled = false;
    };
    const Clock& clock;
    const TypeRegistry& types;
    std::vector<Call> calls;
};

} // namespace platform
