// One hint of a tutorial, edited in scene data.
#pragma once

#include "tutorial/PointAtDirection.h"
#include "tutorial/TutorialStepType.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <string>
#include <vector>

namespace platform {
class TypeInfo;
}

struct TutorialStep {
    std::string stepDescription;
    // Seconds from the start of the step to its hint.
    float delay = 0;
    TutorialStepType stepType = TutorialStepType::None;
    PointAtDirection pointAtDirection = PointAtDirection::ToTheTop;
    // The first point is the step's target and where a drag starts; a drag moves through the rest.
    std::vector<platform::Ref<platform::GameObject>> positionPoints;

    static void Describe(platform::TypeInfo& type);
};
