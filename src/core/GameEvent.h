// A channel without arguments, for example raised by the gardening game when a level is done.
#pragma once

#include "core/EventChannel.h"

class GameEvent : public EventChannel<> {};
