/*
 * Splits the driving of a curve into a lookup done once and a cheap write done for each sample.
 * Make finds the object by path and, for colour and picture curves, the widget on it; Apply
 * evaluates the curve and writes one property. A binding keeps the curve's index and not the clip,
 * so both calls must be given the same clip.
 */
#include "platform/animation/CurveBinding.h"

#include "platform/ui/Image.h"

namespace platform {

std::optional<CurveBinding> CurveBinding::Make(const AnimationClip& clip, int curve,
                                               GameObject& animated, std::string& fault) {
    // The index is used unchecked, so the caller must pass one within the clip's curves.
    const AnimationCurve& source = clip.curves[curve];
    CurveBinding binding;
    binding.curve = curve;
    binding.object = animated.Find(source.path);
    if (!binding.object) {
        fault = "no object at '" + source.path + "'";
        return std::nullopt;
    }
    // An empty path is put into words, since empty quotes in a fault would tell the reader
    // nothing.
    std::string where = source.path.empty() ? "the animated object" : "'" + source.path + "'";
    switch (source.property) {
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA:
        binding.graphic = binding.object->GetComponent<Graphic>();
        if (!binding.graphic) fault = "no Graphic on " + where + " for a colour curve";
        break;
    case AnimatedProperty::Picture:
        binding.graphic = binding.object->GetComponent<Image>();
        if (!binding.graphic) fault = "no Image on " + where + " for a picture curve";
        break;
    default:
        break;
    }
    // The fault text doubles as the failure flag, so it must be empty when passed in: text left
    // from an earlier curve would reject a good binding.
    if (!fault.empty()) return std::nullopt;
    return binding;
}

void CurveBinding::Apply(const AnimationClip& clip, float time) const {
    GameObject* target = object.Get();
    // Without a target, or when the clip has fewer curves than the index needs, nothing is
    // written.
    if (!target || curve >= static_cast<int>(clip.curves.size())) return;
    const AnimationCurve& source = clip.curves[curve];
    // A curve without keys has no value to give, so the property keeps what it had.
    if (source.keys.empty()) return;
    float value = source.Evaluate(time);
    Graphic* widget = graphic.Get();
    switch (source.property) {
    case AnimatedProperty::PositionX:
        target->localPosition.x = value;
        break;
    case AnimatedProperty::PositionY:
        target->localPosition.y = value;
        break;
    case AnimatedProperty::PositionZ:
        target->localPosition.z = value;
        break;
    case AnimatedProperty::ScaleX:
        target->localScale.x = value;
        break;
    case AnimatedProperty::ScaleY:
        target->localScale.y = value;
        break;
    case AnimatedProperty::ScaleZ:
        target->localScale.z = value;
        break;
    case AnimatedProperty::Rotation:
        target->localRotation = value;
        break;
    case AnimatedProperty::ColorR:
        if (widget) widget->color.r = value;
        break;
    case AnimatedProperty::ColorG:
        if (widget) widget->color.g = value;
        break;
    case AnimatedProperty::ColorB:
        if (widget) widget->color.b = value;
        break;
    case AnimatedProperty::ColorA:
        if (widget) widget->color.a = value;
        break;
    case AnimatedProperty::Active:
        // Only exactly 0 switches the object off; a value of 0.5 between two keys counts as
        // active.
        target->SetActive(value != 0);
        break;
    // A picture cannot be blended, so it comes from a single key and the number evaluated above
    // goes unused.
    case AnimatedProperty::Picture:
        // Bound only to an Image.
        if (widget) static_cast<Image*>(widget)->picture = source.KeyAt(time).picture;
        break;
    }
}

} // namespace platform
