/*
 * Answers whether the saved collection holds a recipe, and whether it holds it as golden, by
 * searching the record's entries for the recipe's asset name. Both questions go through AnyEntry,
 * which reads the record again on each call, so an answer follows the current save.
 */
#include "brewing/PotionRecipe.h"

#include "platform/content/TypeInfo.h"

#include "brewing/CollectionRecord.h"
#include "core/GamePrefs.h"

#include <algorithm>

bool PotionRecipe::Unlocked() {
    return AnyEntry(
        [&](const std::string& entry) { return entry.find(name()) != std::string::npos; });
}

bool PotionRecipe::UnlockedGolden() {
    return AnyEntry([&](const std::string& entry) {
        // Name and golden ending must meet in the same entry, the ending as its last characters.
        return entry.find(name()) != std::string::npos && entry.ends_with(CollectionRecord::golden);
    });
}

bool PotionRecipe::AnyEntry(const std::function<bool(const std::string& entry)>& matches) {
    collectionSaveString = GamePrefs::Collection();
    collectionStrings = CollectionRecord::Entries(collectionSaveString);
    return std::any_of(collectionStrings.begin(), collectionStrings.end(), matches);
}

void PotionRecipe::Describe(platform::TypeInfo& type) {
    type.Field("creatureName", &PotionRecipe::creatureName);
    type.Field("creatureDescription", &PotionRecipe::creatureDescription);
    type.Field("thumbnail", &PotionRecipe::thumbnail);
    type.Field("creatureTemplate", &PotionRecipe::creatureTemplate);
    type.Field("ingredients", &PotionRecipe::ingredients);
}
