/*
 * Registers what the text says and how it looks as fields, and SetText as an operation.
 */
#include "platform/ui/Text.h"

#include "platform/content/TypeInfo.h"

namespace platform {

void Text::Describe(TypeInfo& type) {
    type.Field("text", &Text::text);
    type.Field("fontSize", &Text::fontSize);
    type.Field("alignment", &Text::alignment);
    type.Field("font", &Text::font);
    type.Operation("SetText", &Text::SetText);
}

} // namespace platform
