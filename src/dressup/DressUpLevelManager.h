// The dress-up scene: creates the chosen character, puts on every item that the pickers send
// through the dress-up channel, and starts each visit with the first wand in her hand.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <string>

namespace platform {
class Asset;
}

class DressUpLevelManager : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> characterHolder;
    platform::Ref<platform::GameObject> character;

    void ChangeItem(const std::string& categoryName, platform::Asset* item);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;
    void OnDestroy() override;

private:
    void CreateCharacter();
};
