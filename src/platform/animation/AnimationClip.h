// A data asset of keyed curves and timed events that an animator state plays.
#pragma once

#include "platform/content/DataAsset.h"
#include "platform/content/EnumTraits.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class TypeInfo;

// What a curve drives: a transform channel, a colour channel of the object's Graphic, the
// active flag, or the picture of the object's Image.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Rotation,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,
    Picture,
};

template <>
struct EnumTraits<AnimatedProperty> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, AnimatedProperty> names[] = {
        {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
        {"position.z", AnimatedProperty::PositionZ}, {"scale.x", AnimatedProperty::ScaleX},
        {"scale.y", AnimatedProperty::ScaleY},       {"scale.z", AnimatedProperty::ScaleZ},
        {"rotation", AnimatedProperty::Rotation},    {"color.r", AnimatedProperty::ColorR},
        {"color.g", AnimatedProperty::ColorG},       {"color.b", AnimatedProperty::ColorB},
        {"color.a", AnimatedProperty::ColorA},       {"active", AnimatedProperty::Active},
        {"picture", AnimatedProperty::Picture},
    };
};

struct Keyframe {
    float time = 0;
    float value = 0;
    // Keys of picture curves hold a picture instead of a value.
    Ref<Picture> picture;

    static void Describe(TypeInfo& type);
};

struct AnimationCurve {
    // Below the animated object; empty for the object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    // Holds each key's value until the next key; the active flag and pictures always step.
    bool stepped = false;
    std::vector<Keyframe> keys;

    // The key in force at that time: the last one at or before it, else the first. The curve
    // needs at least one key.
    const Keyframe& KeyAt(float time) const;
    float Evaluate(float time) const;

    static void Describe(TypeInfo& type);
};

struct AnimationEvent {
    float time = 0;
    std::string operation;
    // Read as the operation's parameter when it fires: a whole number, a number or a text.
    std::string arg;

    static void Describe(TypeInfo& type);
};

class AnimationClip : public DataAsset {
public:
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;

    // Content and code may list keys and events in any order; playing needs them sorted.
    void SortByTime();

    static void Describe(TypeInfo& type);
};

} // namespace platform
