// Makes the colliders on its object take part in contacts. There is no gravity and no collision
// response: the game only uses triggers.
#pragma once

#include "platform/content/EnumTraits.h"
#include "platform/objects/Component.h"

#include <string_view>
#include <utility>

namespace platform {

class Rigidbody2D : public Component {
public:
    // Dynamic and kinematic bodies behave alike; a static one never starts contacts itself.
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType = BodyType::Dynamic;
    // Off, the body and its colliders leave the world: no contacts, not found by queries.
    bool simulated = true;

    static void Describe(TypeInfo& type);

protected:
    // A body added to an active object tells the colliders already there.
    void RefreshState() override;
};

template <>
struct EnumTraits<Rigidbody2D::BodyType> {
    static constexpr bool named = true;
    static constexpr std::pair<std::string_view, Rigidbody2D::BodyType> names[] = {
        {"Dynamic", Rigidbody2D::BodyType::Dynamic},
        {"Kinematic", Rigidbody2D::BodyType::Kinematic},
        {"Static", Rigidbody2D::BodyType::Static},
    };
};

} // namespace platform
