// Rings a text's letters with a colour, so that titles stand out on busy pictures.
#pragma once

#include "platform/math/Color.h"
#include "platform/objects/Behaviour.h"

namespace platform {

class Outline : public Behaviour {
public:
    Color color{0, 0, 0, 1};
    // In canvas units, like the font size.
    float width = 4;

    static void Describe(TypeInfo& type);
};

} // namespace platform
