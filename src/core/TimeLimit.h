// How a mini-game's countdown shortens as the child grows: the game's own seconds on the first
// plays, fewer for each creature the child has found, never below the shortest.
#pragma once

namespace platform {
class TypeInfo;
}

struct TimeLimit {
    int lessPerCreature = 0;
    int shortest = 0;

    // The seconds to play for the collection as saved, from the first plays' seconds.
    int Seconds(int first) const;
    int SecondsAfter(int first, int creaturesFound) const;

    // Creatures in the saved collection, each counted once (a golden one too); monsters not.
    static int CreaturesFound();

    static void Describe(platform::TypeInfo& type);
};
