// A tutorial step's point that rides on an object made at run time (a listed entry, a block of
// the board): after each frame's updates it takes the middle of `parent`'s first child named in
// `childNames`, or with no names of its child `childIndex`. With no such child it stays put.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <string>
#include <vector>

class TutorialPoint : public platform::Behaviour {
public:
    using Super = platform::Behaviour;

    platform::Ref<platform::GameObject> parent;
    std::vector<std::string> childNames;
    int childIndex = 0;

    // The child followed now; null when there is none.
    platform::GameObject* Target() const;

    static void Describe(platform::TypeInfo& type);

protected:
    void LateUpdate() override;
};
