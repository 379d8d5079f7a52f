#include "platform/ui/UiTypes.h"

#include "platform/Engine.h"

namespace platform {

void RegisterUiTypes(Engine&) {}

} // namespace platform
