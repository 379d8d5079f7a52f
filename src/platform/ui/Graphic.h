// Base of the drawn widgets: colour and whether the widget takes touches. One per object.
#pragma once

#include "platform/math/Color.h"
#include "platform/objects/Behaviour.h"

namespace platform {

class Graphic : public Behaviour {
public:
    Color color;
    bool raycastTarget = true;

    static void Describe(TypeInfo& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
