// The scene events whose callbacks receive the event's arguments, named by what they carry.
#pragma once

#include "platform/content/Asset.h"
#include "platform/content/SceneEvent.h"
#include "platform/objects/GameObject.h"

#include <string>

using SceneEventInt = platform::SceneEventT<int>;
using SceneEventString = platform::SceneEventT<std::string>;
using SceneEventFloat = platform::SceneEventT<float>;
using SceneEventBool = platform::SceneEventT<bool>;
using SceneEventObject = platform::SceneEventT<platform::GameObject*>;
// A category name and the picked item. Data-bound operations take one argument at most, so only
// code listeners receive the two; callbacks from content are called with what content gives.
using DressUpSceneEvent = platform::SceneEventT<std::string, platform::Asset*>;
