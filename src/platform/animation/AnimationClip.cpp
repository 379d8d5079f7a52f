#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace platform {

namespace {

template <class Timed>
void SortOnce(std::vector<Timed>& items) {
    auto earlier = [](const Timed& a, const Timed& b) { return a.time < b.time; };
    if (!std::is_sorted(items.begin(), items.end(), earlier))
        std::stable_sort(items.begin(), items.end(), earlier);
}

} // namespace

const Keyframe& AnimationCurve::KeyAt(float time) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    return next == keys.begin() ? *next : *(next - 1);
}

float AnimationCurve::Evaluate(float time) const {
    const Keyframe& before = KeyAt(time);
    bool steps =
        stepped || property == AnimatedProperty::Active || property == AnimatedProperty::Picture;
    const Keyframe* after = &before + 1;
    if (steps || time <= before.time || after == keys.data() + keys.size()) return before.value;
    float t = (time - before.time) / (after->time - before.time);
    return before.value + (after->value - before.value) * t;
}

void AnimationClip::SortByTime() {
    for (auto& curve : curves)
        SortOnce(curve.keys);
    SortOnce(events);
}

} // namespace platform
