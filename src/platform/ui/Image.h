// A picture widget: picture, colour, fill amount for progress bars, keep-aspect.
#pragma once

#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Picture.h"

#include <algorithm>

namespace platform {

class Image : public Graphic {
public:
    enum class FillMethod { Simple, Horizontal, Vertical, Radial };

    Ref<Picture> picture;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Simple;

    float fillAmount() const { return fill; }
    void SetFillAmount(float value) { fill = std::clamp(value, 0.0f, 1.0f); }

    template <class T>
    static void Describe(TypeInfo<T>& type) {
        type.template Base<Graphic>();
        type.Field("picture", &Image::picture);
        type.Field("preserveAspect", &Image::preserveAspect);
        type.Field("fillMethod", &Image::fillMethod);
        type.Field("fillAmount", &Image::fill);
    }

private:
    float fill = 1;
};

} // namespace platform
