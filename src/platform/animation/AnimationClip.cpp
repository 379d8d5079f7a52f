/*
 * Finds the key in force at a time, blends between neighbouring keys and sorts keys and events for
 * playing. Lookup is a binary search, so SortByTime must have run before a curve with unordered
 * keys is evaluated.
 */
#include "platform/animation/AnimationClip.h"
#include "platform/content/TypeInfo.h"

#include <algorithm>

namespace platform {

namespace {

// Clips in order are left untouched; the stable sort keeps items of equal time in their listed
// order.
template <class Timed>
void SortOnce(std::vector<Timed>& items) {
    auto earlier = [](const Timed& a, const Timed& b) { return a.time < b.time; };
    if (!std::is_sorted(items.begin(), items.end(), earlier))
        std::stable_sort(items.begin(), items.end(), earlier);
}

} // namespace

const Keyframe& AnimationCurve::KeyAt(float time) const {
    // Finds the first key later than the time and steps back one. With keys at 0, 1 and 2, time 1
    // gives the key at 1 and time -1 the first key; of several keys at one time the last wins.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    return next == keys.begin() ? *next : *(next - 1);
}

float AnimationCurve::Evaluate(float time) const {
    const Keyframe& before = KeyAt(time);
    bool steps =
        stepped || property == AnimatedProperty::Active || property == AnimatedProperty::Picture;
    // KeyAt returns a reference into keys, so the following key is its neighbour in memory.
    const Keyframe* after = &before + 1;
    if (steps || time <= before.time || after == keys.data() + keys.size()) return before.value;
    // Keys of value 10 at 1 and 20 at 3 give t = 0.5 and 15 at time 2. The later key lies beyond
    // the time, so the divisor is above zero.
    float t = (time - before.time) / (after->time - before.time);
    return before.value + (after->value - before.value) * t;
}

void AnimationClip::SortByTime() {
    for (auto& curve : curves)
        SortOnce(curve.keys);
    SortOnce(events);
}

void Keyframe::Describe(TypeInfo& type) {
    type.Field("time", &Keyframe::time);
    type.Field("value", &Keyframe::value);
    type.Field("picture", &Keyframe::picture);
}

void AnimationCurve::Describe(TypeInfo& type) {
    type.Field("path", &AnimationCurve::path);
    type.Field("property", &AnimationCurve::property);
    type.Field("stepped", &AnimationCurve::stepped);
    type.Field("keys", &AnimationCurve::keys);
}

void AnimationEvent::Describe(TypeInfo& type) {
    type.Field("time", &AnimationEvent::time);
    type.Field("operation", &AnimationEvent::operation);
    type.Field("arg", &AnimationEvent::arg);
}

void AnimationClip::Describe(TypeInfo& type) {
    type.Field("length", &AnimationClip::length);
    type.Field("loop", &AnimationClip::loop);
    type.Field("curves", &AnimationClip::curves);
    type.Field("events", &AnimationClip::events);
}

} // namespace platform
