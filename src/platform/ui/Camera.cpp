/*
 * Enabled cameras register themselves with their engine, and view() captures position, size and
 * screen pixels for the coordinate conversions.
 */
#include "platform/ui/Camera.h"

#include "platform/Engine.h"
#include "platform/content/TypeInfo.h"
#include "platform/ui/EnabledList.h"
#include "platform/ui/Screen.h"

namespace platform {

Camera* Camera::main() {
    auto& cameras = Engine::Current().cameras().items();
    // The list keeps the order of enabling: a camera that is disabled and enabled again goes to
    // the back.
    return cameras.empty() ? nullptr : cameras.front();
}

CameraView Camera::view() const {
    return {gameObject()->position(), orthographicSize, engine().screen().area().size()};
}

void Camera::OnEnable() {
    engine().cameras().Add(*this);
}

void Camera::OnDisable() {
    engine().cameras().Remove(*this);
}

void Camera::Describe(TypeInfo& type) {
    type.Field("orthographicSize", &Camera::orthographicSize);
}

} // namespace platform
