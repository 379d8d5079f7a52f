// The one argument a data-bound call may pass to an operation.
#pragma once

#include "platform/content/Asset.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <string>
#include <variant>

namespace platform {

enum class ArgumentKind { None, Int, Float, String, Bool, Object, Asset };

const char* ArgumentKindName(ArgumentKind kind);

using Argument =
    std::variant<std::monostate, int, float, std::string, bool, Ref<GameObject>, Ref<Asset>>;

} // namespace platform
