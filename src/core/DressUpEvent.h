// The channel an item picker raises with the category name and the picked item.
#pragma once

#include "core/EventChannel.h"

#include "platform/content/Asset.h"

#include <string>

class DressUpEvent : public EventChannel<std::string, platform::Asset*> {};
