#include "platform/services/Prefs.h"

#include "platform/services/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The kind column says which of ivalue and svalue holds the value.
constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// Long enough to wait out another copy of the game in the middle of its own save.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs "
    "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT)";

struct DbCloser {
    // close_v2 also rolls back a transaction left open by a failed save.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

int Open(const std::string& path, int flags, Db& db) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    db.reset(raw);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return rc;
}

int Prepare(sqlite3* db, const char* sql, Stmt& stmt) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    stmt.reset(raw);
    return rc;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Steps a statement that returns no rows and readies it for the next bindings.
int Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Describe(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

std::string ColumnString(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::optional<Value> RowValue(sqlite3_stmt* stmt) {
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return std::nullopt;
    switch (sqlite3_column_int64(stmt, 1)) {
    case kKindInt: {
        if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
        if (value < INT_MIN || value > INT_MAX) return std::nullopt;
        return Value(std::in_place_type<int>, static_cast<int>(value));
    }
    case kKindString:
        if (sqlite3_column_type(stmt, 3) != SQLITE_TEXT) return std::nullopt;
        return Value(ColumnString(stmt, 3));
    }
    return std::nullopt;
}

struct Rows {
    Values values;
    // Some row is not one Save writes: a file of ours never has one.
    bool odd = false;
};

int ReadRows(sqlite3* db, Rows& rows) {
    Stmt stmt;
    int rc = Prepare(db, "SELECT key, kind, ivalue, svalue FROM prefs", stmt);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::optional<Value> value = RowValue(stmt.get());
        if (!value || sqlite3_column_type(stmt.get(), 0) != SQLITE_TEXT) {
            rows.odd = true;
            continue;
        }
        rows.values.insert_or_assign(ColumnString(stmt.get(), 0), std::move(*value));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Brings the table from what it holds to what is wanted, touching only the rows that differ.
int WriteChanges(sqlite3* db, const Values& stored, const Values& wanted) {
    Stmt remove;
    Stmt upsert;
    int rc = Prepare(db, "DELETE FROM prefs WHERE key = ?1", remove);
    if (rc == SQLITE_OK)
        rc = Prepare(db,
                     "INSERT OR REPLACE INTO prefs (key, kind, ivalue, svalue) "
                     "VALUES (?1, ?2, ?3, ?4)",
                     upsert);
    for (auto it = stored.begin(); rc == SQLITE_OK && it != stored.end(); ++it) {
        if (wanted.contains(it->first)) continue;
        BindText(remove.get(), 1, it->first);
        rc = Run(remove.get());
    }
    for (auto it = wanted.begin(); rc == SQLITE_OK && it != wanted.end(); ++it) {
        const auto old = stored.find(it->first);
        if (old != stored.end() && old->second == it->second) continue;
        BindText(upsert.get(), 1, it->first);
        if (const int* number = std::get_if<int>(&it->second)) {
            sqlite3_bind_int(upsert.get(), 2, kKindInt);
            sqlite3_bind_int(upsert.get(), 3, *number);
        } else {
            sqlite3_bind_int(upsert.get(), 2, kKindString);
            BindText(upsert.get(), 4, std::get<std::string>(it->second));
        }
        rc = Run(upsert.get());
    }
    return rc;
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// New: there is no file, or it has no table of ours (a first save that never committed).
enum class FileState { Good, New, Damaged, Unreadable };

FileState ReadFile(const std::string& path, Values& values, std::string& problem) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        if (!error) return FileState::New;
        problem = error.message();
        return FileState::Unreadable;
    }
    Db db;
    // Read-write, so that SQLite can roll back a save that was cut short.
    int rc = Open(path, SQLITE_OPEN_READWRITE, db);
    Stmt check;
    if (rc == SQLITE_OK) rc = Prepare(db.get(), "PRAGMA quick_check", check);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc == SQLITE_ROW) {
        const std::string verdict = ColumnString(check.get(), 0);
        if (verdict != "ok") {
            // quick_check lists every fault it finds, one a line; the first few say enough.
            problem = verdict.substr(0, 200);
            std::replace(problem.begin(), problem.end(), '\n', ' ');
            return FileState::Damaged;
        }
        // A file without our table is a store whose first save never committed (a kill in
        // it leaves an empty file): a new store, not a damaged one.
        Stmt table;
        rc = Prepare(db.get(),
                     "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", table);
        if (rc == SQLITE_OK) rc = sqlite3_step(table.get());
        if (rc == SQLITE_DONE) return FileState::New;
        Rows rows;
        if (rc == SQLITE_ROW) rc = ReadRows(db.get(), rows);
        // The only SQL error a fixed SELECT can meet is a table that is missing or has other
        // columns.
        if (rc == SQLITE_ERROR) {
            problem = Describe(db.get(), rc);
            return FileState::Damaged;
        }
        if (rc == SQLITE_OK && rows.odd) {
            problem = "a row holds no int or string value";
            return FileState::Damaged;
        }
        if (rc == SQLITE_OK) {
            values = std::move(rows.values);
            return FileState::Good;
        }
    }
    problem = Describe(db.get(), rc);
    return IsDamage(rc) ? FileState::Damaged : FileState::Unreadable;
}

// Makes the file hold exactly these values, in one transaction; the reason when it could not.
std::optional<std::string> WriteFile(const std::string& path, const Values& values) {
    Db db;
    int rc = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db);
    if (rc == SQLITE_OK) rc = Exec(db.get(), "PRAGMA synchronous = FULL");
    // IMMEDIATE takes the write lock before reading, so what is read is what gets replaced.
    if (rc == SQLITE_OK) rc = Exec(db.get(), "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = Exec(db.get(), kCreateTable);
    // Diffing against what the file really holds stays right even if it changed under us.
    Rows stored;
    if (rc == SQLITE_OK) rc = ReadRows(db.get(), stored);
    if (rc == SQLITE_OK && stored.odd) {
        rc = Exec(db.get(), "DELETE FROM prefs");
        stored.values.clear();
    }
    if (rc == SQLITE_OK) rc = WriteChanges(db.get(), stored.values, values);
    if (rc == SQLITE_OK) rc = Exec(db.get(), "COMMIT");
    if (rc != SQLITE_OK) return Describe(db.get(), rc);
    return std::nullopt;
}

} // namespace

Prefs::Prefs(std::string path) : path(std::move(path)) {
    if (!this->path.empty()) Load();
}

Prefs::~Prefs() = default;

void Prefs::Load() {
    std::string problem;
    const FileState state = ReadFile(path, values, problem);
    if (state == FileState::Good) {
        stored = values;
        return;
    }
    std::error_code error;
    if (state == FileState::Unreadable) {
        loadFailed = true;
        Log::Error("Prefs: could not read " + path + " (" + problem + "); not saving over it");
    } else if (state == FileState::Damaged) {
        const std::string aside = path + ".damaged";
        fs::rename(path, aside, error);
        if (error)
            Log::Error("Prefs: " + path + " is damaged (" + problem +
                       ") and could not be moved to " + aside + ": " + error.message());
        else
            Log::Warning("Prefs: " + path + " is damaged (" + problem + "); moved it to " + aside);
    }
    // The copy of the last good save answers for a main file that is gone, damaged, unreadable
    // or without its table; without one, a new store starts from defaults.
    Values saved;
    std::string backupProblem;
    const FileState backup = ReadFile(BackupPath(), saved, backupProblem);
    if (backup == FileState::Good) {
        values = std::move(saved);
        Log::Warning("Prefs: restored the last good save from " + BackupPath());
    } else if (backup != FileState::New) {
        Log::Error("Prefs: the copy " + BackupPath() + " cannot be used either (" + backupProblem +
                   ")");
    } else if (state != FileState::New) {
        Log::Warning("Prefs: starting from defaults");
    } else {
        // A new store: until something is set there is nothing to write.
        stored.emplace();
    }
}

std::string Prefs::BackupPath() const {
    return path + ".backup";
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    return FindInt(key).value_or(defaultValue);
}

std::optional<int> Prefs::FindInt(std::string_view key) const {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    const int* value = std::get_if<int>(&it->second);
    return value ? std::optional<int>(*value) : std::nullopt;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), Value(std::in_place_type<int>, value));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool Prefs::HasKey(std::string_view key) const {
    return values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    const auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

void Prefs::DeleteAll() {
    values.clear();
}

bool Prefs::Save() {
    if (path.empty()) return true;
    if (loadFailed) {
        Log::Error("Prefs: not saving over " + path + ", which could not be read");
        return false;
    }
    if (stored == values) return true;
    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) {
        Log::Error("Prefs: could not make the folder " + folder.string() + ": " + error.message());
        return false;
    }
    if (auto failure = WriteFile(path, values)) {
        Log::Error("Prefs: could not save " + path + ": " + *failure);
        return false;
    }
    // The copy follows the committed save, so a kill between the two leaves one of them whole.
    // A copy that cannot be written over (damaged) is only a copy: it is made anew.
    if (WriteFile(BackupPath(), values)) {
        fs::remove(BackupPath(), error);
        if (auto failure = WriteFile(BackupPath(), values))
            Log::Warning("Prefs: could not copy the save to " + BackupPath() + ": " + *failure);
    }
    stored = values;
    if (saved) saved();
    return true;
}

std::optional<std::string> Prefs::Unusable(const std::string& path) {
    std::error_code error;
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::create_directories(folder, error);
    if (error) return "its folder cannot be made: " + error.message();
    const fs::file_status status = fs::status(file, error);
    if (fs::exists(status)) {
        if (fs::is_directory(status)) return "it is a folder";
        if (!fs::is_regular_file(status)) return "it is not a regular file";
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return std::string("it cannot be written: ") + std::strerror(errno);
        close(fd);
    }
    // SQLite writes its journal beside the file, so the folder must take new files too.
    const fs::path probe = folder / (".prefs-probe-" + std::to_string(getpid()));
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("its folder takes no new file: ") + std::strerror(errno);
    close(fd);
    fs::remove(probe, error);
    return std::nullopt;
}

std::string Prefs::DefaultPath(std::string_view appId) {
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (dataHome && fs::path(dataHome).is_absolute())
        base = dataHome;
    else if (home && *home)
        base = fs::path(home) / ".local" / "share";
    else {
        Log::Warning("Prefs: neither XDG_DATA_HOME nor HOME is set, so nothing will be saved");
        return {};
    }
    return (base / appId / "prefs.sqlite3").string();
}

} // namespace platform
