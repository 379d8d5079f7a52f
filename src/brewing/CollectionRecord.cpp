/*
 * Splits the saved collection into names and writes it back after a brew. Saving reads the stored
 * record, marks or appends the name and joins the entries again, so splitting and joining must
 * agree on the separator.
 */
#include "brewing/CollectionRecord.h"

#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"

#include "platform/services/Log.h"

std::vector<std::string> CollectionRecord::Entries(std::string_view record) {
    std::vector<std::string> entries;
    if (record.empty()) return entries;
    for (size_t start = 0;;) {
        size_t end = record.find(separator, start);
        entries.emplace_back(record.substr(start, end - start));
        if (end == std::string_view::npos) return entries;
        // Empty parts are kept: "A##B" gives "A", "" and "B", and "A#" ends with an empty entry.
        start = end + 1;
    }
}

void CollectionRecord::SaveCreatureForCollection(const std::string& creatureName) {
    // Every entry contains the empty name: saving it would turn the whole collection into "G"s.
    if (creatureName.empty()) {
        platform::Log::Warning("Not saved in the collection: the creature has no name");
        return;
    }
    GlobalVariables::lastCreatureUnlocked = creatureName;
    std::vector<std::string> entries = Entries(GamePrefs::Collection());
    bool found = false;
    for (std::string& entry : entries)
        if (entry.find(creatureName) != std::string::npos) {
            // Replacing the entry instead of appending to it keeps a third brew from adding
            // another G: "Frog" becomes "FrogG" and then stays so.
            entry = creatureName + golden;
            found = true;
        }
    if (!found) entries.push_back(creatureName);
    std::string record;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) record += separator;
        record += entries[i];
    }
    GamePrefs::SaveCollection(record);
}
