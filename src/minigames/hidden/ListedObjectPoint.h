// A tutorial point on the picture of the next object the list asks for, the one the hint
// button would show.
#pragma once

#include "minigames/hidden/HiddenLevelManager.h"

#include "tutorial/TutorialPoint.h"

#include "platform/objects/Ref.h"

class ListedObjectPoint : public TutorialPoint {
public:
    using Super = TutorialPoint;

    platform::Ref<HiddenLevelManager> manager;

    platform::GameObject* Target() const override;

    static void Describe(platform::TypeInfo& type);
};
