/*
 * Answers polling calls from the state the engine's input system took for this frame, so the
 * answers stay the same until the next TakeEvents. Mouse buttons other than 0 and button names
 * other than "Cancel" read as not pressed.
 */
#include "platform/input/Input.h"

#include "platform/Engine.h"
#include "platform/input/InputSystem.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {

const InputSystem::PointerState& Pointer() {
    return Engine::Current().input().pointer();
}

} // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Pointer().wentDown;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && Pointer().held;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Pointer().wentUp;
}

Vec3 Input::mousePosition() {
    return Pointer().position;
}

int Input::touchCount() {
    const auto& pointer = Pointer();
    // In the frame of the release held is already false; wentUp keeps the count at 1 so that the
    // Ended touch can still be read.
    return pointer.held || pointer.wentUp ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("no touch " + std::to_string(index));
    const auto& pointer = Pointer();
    Touch touch;
    touch.position = pointer.position;
    touch.deltaPosition = pointer.delta;
    // The press and release flags are tested before the movement, so a press that also moved by
    // (3, 0) reads as Began, not Moved.
    touch.phase = pointer.wentDown              ? TouchPhase::Began
                  : pointer.wentUp              ? TouchPhase::Ended
                  : pointer.delta != Vec2{0, 0} ? TouchPhase::Moved
                                                : TouchPhase::Stationary;
    return touch;
}

bool Input::GetButtonDown(std::string_view button) {
    return button == "Cancel" && Engine::Current().input().backPressed();
}

} // namespace platform
