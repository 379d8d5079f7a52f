#include "platform/objects/Guard.h"

#include "platform/Engine.h"
#include "platform/objects/Component.h"
#include "platform/scenes/Scene.h"

namespace platform {

void ReportFailure(const Object* where, std::string_view what, std::string_view message) {
    std::string text = std::string(what) + " failed";
    const auto* object = dynamic_cast<const GameObject*>(where);
    if (auto* component = dynamic_cast<const Component*>(where)) object = component->gameObject();
    // The type is named by the registry of the engine whose scene holds the object.
    if (object && object->scene())
        text += " in " + object->scene()->engine().types.NameOf(*where) + " on " + object->path();
    text += ": ";
    text += message;
    Log::Error(text);
}

} // namespace platform
