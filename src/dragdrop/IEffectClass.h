// What every effect component does: start one effect with a table entry.
#pragma once

#include "dragdrop/EffectParameters.h"

#include "platform/content/TypeInfo.h"

class IEffectClass {
public:
    virtual ~IEffectClass() = default;
    virtual void DoEffect(EffectParameters effectParameters) = 0;

    // Effect components have nothing of their own in content; they are named for copies and
    // messages.
    template <class T>
    static void Describe(platform::TypeInfo<T>&) {}
};
