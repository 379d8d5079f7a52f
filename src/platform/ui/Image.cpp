/*
 * Registers the image's members by name; the private fill goes in directly as fillAmount, without
 * SetFillAmount's clamp, so fillAmount() clamps on reading.
 */
#include "platform/ui/Image.h"

#include "platform/content/TypeInfo.h"

namespace platform {

void Image::Describe(TypeInfo& type) {
    type.Field("picture", &Image::picture);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("cover", &Image::cover);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillAmount", &Image::fill);
    type.Operation("SetFillAmount", &Image::SetFillAmount);
}

} // namespace platform
