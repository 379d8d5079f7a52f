#include "platform/ui/Camera.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/EnabledList.h"

namespace platform {

Camera* Camera::main() {
    auto& cameras = EnabledList<Camera>::Of().items();
    return cameras.empty() ? nullptr : cameras.front();
}

CameraView Camera::view() const {
    return {gameObject()->position(), orthographicSize};
}

void Camera::OnEnable() {
    EnabledList<Camera>::Of().Add(*this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Of().Remove(*this);
}

void Camera::Describe(TypeInfo& type) {
    type.Field("orthographicSize", &Camera::orthographicSize);
}

} // namespace platform
