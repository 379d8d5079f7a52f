// A line or block of text in a rectangle, wrapped to its width and cut at its bottom.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Typeface.h"

#include <string>

namespace platform {

class Text : public Graphic {
public:
    Text() { color = {0, 0, 0, 1}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Typeface font = Typeface::Title;

    void SetText(std::string value) { text = std::move(value); }

    using Super = Graphic;
    static void Describe(TypeInfo& type);
};

} // namespace platform
