// The outfit chosen in the dress-up scene, copied by value; an empty member leaves the character's
// own part in place.
#pragma once

#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

// A cape's pictures; the dress-up code defines it.
class CapeDataStructure;

struct DressUpData {
    platform::Ref<platform::Picture> hat;
    platform::Ref<CapeDataStructure> cape;
    platform::Ref<platform::Picture> wand;
    platform::Ref<platform::Picture> shoes;
};
