// The kind of mini-game that won a collected item; picking the item up readies the cauldron's
// picture for its pour.
#pragma once

#include "brewing/MiniGamesEnum.h"
#include "core/GameStatic.h"

#include "platform/objects/Behaviour.h"

class ItemType : public platform::Behaviour {
public:
    // The kind of the item picked up last, which decides how the cauldron pours it.
    static inline GameStatic<MiniGamesEnum> currentItemType{MiniGamesEnum::HiddenObject};
    MiniGamesEnum type = MiniGamesEnum::HiddenObject;

    void ItemPickedUp();

    static void Describe(platform::TypeInfo& type);
};
