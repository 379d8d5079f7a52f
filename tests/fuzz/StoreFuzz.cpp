// The player's store as the game reads it: the bytes as the store's file, and as the collection
// record kept in it, each value read through the game's own accessors.
#include "FuzzEngine.h"

#include "audio/SoundPrefs.h"
#include "brewing/CollectionRecord.h"
#include "core/GamePrefs.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void ReadEveryValue() {
    CollectionRecord::Entries(GamePrefs::Collection());
    GamePrefs::Hints();
    GamePrefs::CountStart();
    GamePrefs::AlreadyRated();
    GamePrefs::ItemUnlocked("Hat");
    SoundPrefs::Sound();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Engine& engine = FuzzEngine();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine.prefs = platform::Prefs(WriteFuzzFile("prefs.sqlite3", bytes));
    ReadEveryValue();
    engine.prefs = platform::Prefs("");
    engine.prefs.SetString(GamePrefs::collectionKey, bytes);
    ReadEveryValue();
    return 0;
}
