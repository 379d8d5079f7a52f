// A line or block of text in a rectangle. Only its fields for now: drawing comes with fonts.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace platform {

class Text : public Graphic {
public:
    Text() { color = {0, 0, 0, 1}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void SetText(std::string value) { text = std::move(value); }

    template <class T>
    static void Describe(TypeInfo<T>& type) {
        type.template Base<Graphic>();
        type.Field("text", &Text::text);
        type.Field("fontSize", &Text::fontSize);
        type.Field("alignment", &Text::alignment);
        type.Operation("SetText", &Text::SetText);
    }
};

} // namespace platform
