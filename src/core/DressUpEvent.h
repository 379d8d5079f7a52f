// The channel an item picker raises with the category name and the picked item.
#pragma once

#include "core/EventChannel.h"

#include "platform/content/Asset.h"
#include "platform/content/TypeInfo.h"

#include <string>

class DressUpEvent : public EventChannel<std::string, platform::Asset*> {
public:
    template <class T>
    static void Describe(platform::TypeInfo<T>&) {}
};
