// A potion recipe: the creature it brings forth and its ingredient groups, one per kind of
// mini-game in the order of the mini-game kinds.
#pragma once

#include "brewing/MiniGameTasks.h"

#include "platform/content/DataAsset.h"
#include "platform/content/Template.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <functional>
#include <string>
#include <vector>

class PotionRecipe : public platform::DataAsset {
public:
    std::string creatureName;
    std::string creatureDescription;
    platform::Ref<platform::Picture> thumbnail;
    platform::Ref<platform::Template> creatureTemplate;
    // The collection record as the last Unlocked or UnlockedGolden read it, and its entries.
    std::string collectionSaveString;
    std::vector<std::string> collectionStrings;
    std::vector<platform::Ref<MiniGameTasks>> ingredients;

    // Whether an entry of the collection contains this recipe's asset name.
    bool Unlocked();
    // Whether such an entry is golden.
    bool UnlockedGolden();

    static void Describe(platform::TypeInfo& type);

private:
    bool AnyEntry(const std::function<bool(const std::string& entry)>& matches);
};
