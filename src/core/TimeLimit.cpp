/*
 * Works out a mini-game's seconds, counting the saved collection anew on each call to Seconds.
 */
#include "core/TimeLimit.h"

#include "brewing/CollectionRecord.h"
#include "core/GamePrefs.h"

#include "platform/content/TypeInfo.h"

#include <algorithm>
#include <string>

int TimeLimit::Seconds(int first) const {
    return SecondsAfter(first, CreaturesFound());
}

int TimeLimit::SecondsAfter(int first, int creaturesFound) const {
    // With first 60, lessPerCreature 5 and shortest 40, three creatures give 45 and six give 40.
    // The inner min keeps a game of 30 at 30 instead of lengthening it.
    return std::max(std::min(shortest, first), first - lessPerCreature * creaturesFound);
}

int TimeLimit::CreaturesFound() {
    std::vector<std::string> entries = CollectionRecord::Entries(GamePrefs::Collection());
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const std::string& entry) {
            return entry.find("Creature") != std::string::npos;
        }));
}

void TimeLimit::Describe(platform::TypeInfo& type) {
    type.Field("lessPerCreature", &TimeLimit::lessPerCreature);
    type.Field("shortest", &TimeLimit::shortest);
}
