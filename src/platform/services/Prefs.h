// The player's settings and progress: int and string values by key, kept in memory and written to
// an SQLite file only by Save, so that a crash or a kill at any moment keeps the last saved state.
// Each save is copied to a second file, which answers when the first is lost or damaged. A save
// that would change nothing in the file writes nothing: a first start that sets nothing makes no
// file at all, and a later one does not touch it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Prefs {
public:
    // Loads what was saved at path. An empty path keeps everything in memory only.
    explicit Prefs(std::string path);
    // Does not save: an orderly quit calls Save, anything else keeps the last saved state.
    ~Prefs();
    // Two stores writing one file would undo each other's saves.
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    Prefs(Prefs&&) = default;
    Prefs& operator=(Prefs&&) = default;

    // A key stored as the other type reads as missing.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The int under the key, or nothing when the key is missing or holds a string.
    std::optional<int> FindInt(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole state in one transaction, when it differs from what the file holds; false,
    // with an error logged, if it failed.
    bool Save();
    // Called after each save that succeeded, with its copy written (or not): where the files
    // live in memory, as in the browser, this copies them to lasting storage.
    std::function<void()> saved;

    // Why a store at path could not be saved, or nothing when it can: the file, if there, is a
    // regular one the game may write, and its folder (made now if missing) takes new files.
    static std::optional<std::string> Unusable(const std::string& path);
    // $XDG_DATA_HOME/<appId>/prefs.sqlite3, else under $HOME/.local/share; empty when neither is
    // set. The folder is made by Save, not here.
    static std::string DefaultPath(std::string_view appId);

private:
    using Value = std::variant<int, std::string>;

    void Load();
    std::string BackupPath() const;

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    // Set when the file exists but could not be read, so Save must not write over it.
    bool loadFailed = false;
    // What the file and its copy hold, as read or last saved; nothing when they must be written
    // (restored from the copy, damaged, or never read).
    std::optional<std::map<std::string, Value, std::less<>>> stored;
};

} // namespace platform
