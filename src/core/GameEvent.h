// A channel without arguments, for example raised by the gardening game when a level is done.
#pragma once

#include "core/EventChannel.h"

#include "platform/content/TypeInfo.h"

class GameEvent : public EventChannel<> {
public:
    template <class T>
    static void Describe(platform::TypeInfo<T>&) {}
};
