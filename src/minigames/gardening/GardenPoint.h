// Tutorial points for the garden's next step, at the first spot whose flower is not grown: with
// `action` the spot's next action (0 rake, 1 dig, 2 tap the hole, 4 water), on `object` (a tool
// of the board) or else on the spot's child `child`. No spot while that spot waits for another
// action. With `seedList` set instead, on a seed of that list that the recipe asks for and that
// has not grown yet (the first seed when the recipe asks for none).
#pragma once

#include "tutorial/TutorialPoint.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <string>

class GardenPoint : public TutorialPoint {
public:
    using Super = TutorialPoint;

    int action = 0;
    platform::Ref<platform::GameObject> object;
    std::string child;
    platform::Ref<platform::GameObject> seedList;

    platform::GameObject* Target() const override;

    static void Describe(platform::TypeInfo& type);

private:
    platform::GameObject* NextStep() const;
    platform::GameObject* WantedSeed() const;
};
