/*
 * Builds one log line for a failure, naming its place as closely as the object allows.
 */
#include "platform/objects/Guard.h"

#include "platform/Engine.h"
#include "platform/objects/Component.h"

namespace platform {

void ReportFailure(const Object* where, std::string_view what, std::string_view message) {
    std::string text = std::string(what) + " failed";
    // The type name comes from the engine; without an engine or an object the line is just "Start
    // failed: message".
    if (where && Engine::HasCurrent()) {
        text += " in " + Engine::Current().types.NameOf(*where);
        if (auto* component = dynamic_cast<const Component*>(where))
            text += " on " + component->gameObject()->path();
        else if (auto* object = dynamic_cast<const GameObject*>(where))
            text += " on " + object->path();
    }
    text += ": ";
    text += message;
    Log::Error(text);
}

} // namespace platform
