// The creature collection as saved: the names brewed, in the order first brewed, joined by "#";
// a name brewed again carries a trailing "G" and is golden.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CollectionRecord {
public:
    static constexpr char separator = '#';
    static constexpr char golden = 'G';

    // The entries of a record; none for the empty record.
    static std::vector<std::string> Entries(std::string_view record);
    // Appends a first brew; a later one rewrites every entry containing the name as its golden
    // form. Saves the store.
    static void SaveCreatureForCollection(const std::string& creatureName);
};
