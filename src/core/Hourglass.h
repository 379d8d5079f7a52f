// A countdown as a picture: the sand of the top bulb runs into the bottom one as time passes,
// so a child who cannot read the digits still sees how much time is left.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

namespace platform {
class Image;
}

class Hourglass : public platform::Behaviour {
public:
    // Both filled from the bottom up.
    platform::Ref<platform::Image> sandTop;
    platform::Ref<platform::Image> sandBottom;

    // `left` of `total` seconds remain; a total of 0 or less shows it empty.
    void Show(float left, float total);

    static void Describe(platform::TypeInfo& type);
};
