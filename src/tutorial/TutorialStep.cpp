/*
 * Ties each field of a step to the key that scene data uses for it, so the keys must match the
 * data.
 */
#include "tutorial/TutorialStep.h"

#include "platform/content/TypeInfo.h"

void TutorialStep::Describe(platform::TypeInfo& type) {
    type.Field("stepDescription", &TutorialStep::stepDescription);
    type.Field("delay", &TutorialStep::delay);
    type.Field("stepType", &TutorialStep::stepType);
    type.Field("pointAtDirection", &TutorialStep::pointAtDirection);
    type.Field("positionPoints", &TutorialStep::positionPoints);
}
