// A picture widget: picture, colour, fill amount for progress bars, keep-aspect, cover.
// `cover` keeps the picture's shape and fills the whole rectangle, spilling over its edges: a
// background stretched over a canvas of any screen shape.
// Without a picture (none set, or one that could not be read) it draws nothing, but it still
// takes touches when it is a raycast target.
#pragma once

#include "platform/content/EnumTraits.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Picture.h"

#include <algorithm>
#include <utility>

namespace platform {

class Image : public Graphic {
public:
    enum class FillMethod { Simple, Horizontal, Vertical, Radial };

    Ref<Picture> picture;
    bool preserveAspect = false;
    bool cover = false;
    FillMethod fillMethod = FillMethod::Simple;

    // Content may hold any number; what is shown is always within 0..1.
    float fillAmount() const { return std::clamp(fill, 0.0f, 1.0f); }
    void SetFillAmount(float value) { fill = std::clamp(value, 0.0f, 1.0f); }

    using Super = Graphic;
    static void Describe(TypeInfo& type);

private:
    float fill = 1;
};

template <>
struct EnumTraits<Image::FillMethod> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, Image::FillMethod> names[] = {
        {"Simple", Image::FillMethod::Simple},
        {"Horizontal", Image::FillMethod::Horizontal},
        {"Vertical", Image::FillMethod::Vertical},
        {"Radial", Image::FillMethod::Radial}};
};

} // namespace platform
