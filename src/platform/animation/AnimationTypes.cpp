#include "platform/animation/AnimationTypes.h"

#include "platform/Engine.h"

namespace platform {

void RegisterAnimationTypes(Engine&) {}

} // namespace platform
