/*
 * Checks the Prefs store against real SQLite files in temp folders: what outlives a restart, what
 * happens to lost, damaged or locked files, and what a failed or killed save leaves behind. A test
 * typically sets values, calls Save and builds another Prefs on the same path, which stands for
 * the restarted game. Beside the store lie two files the tests reach by name: ".backup", the copy
 * of the last save, and ".damaged", where an unusable store is moved. The helpers change these
 * files behind the store's back, with raw bytes or plain SQL. Two tests fork, since a private
 * mount and a kill each need a process of their own.
 */
#include "platform/services/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::Prefs;

// A fresh folder under the system temp folder, removed with all it holds.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "moonbrew-prefs-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in pattern, so path can be taken only
        // after the call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The name may hold folders of its own; they are not made here.
    std::string File(std::string_view name) const { return (path / name).string(); }

    fs::path path;
};

// Replaces what the file held. The length is passed on, so zero bytes are written like others, and
// empty bytes leave an empty file.
void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns nothing because ASSERT_EQ needs a void function. The connection is closed at the end, so
// it holds no lock when a Prefs opens the file.
void ExecSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives the first column of the first row, or -1 when opening, preparing or stepping fails.
int QueryInt(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int value = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    // Finalizing a null statement does nothing, so this also serves when an earlier step failed.
    // It must come before the close, which refuses while a statement is still open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// A saved store spread over many pages, holding "k" among much else.
void SaveManyKeys(const std::string& path) {
    // The filler alone is 300 x 100 = 30000 bytes of text, so a file cut in half loses part of its
    // content.
    Prefs prefs(path);
    prefs.SetInt("k", 1);
    for (int i = 0; i < 300; ++i)
        prefs.SetString("filler" + std::to_string(i), std::string(100, 'f'));
    ASSERT_TRUE(prefs.Save());
}

TEST(Prefs, IntsAndStringsSurviveARestart) {
    // Both ends of the int range, and 0, which is read back below with -1 as the default so that a
    // lost key cannot pass for it. The empty string is a valid key.
    const std::pair<std::string, int> ints[] = {
        {"zero", 0}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {"", 7}};
    // The length 3 is needed, as a string built from the bare literal would end at the zero byte.
    // The last pair has quotes in key and value, which must be stored as text and not run as SQL.
    const std::pair<std::string, std::string> strings[] = {{"name", "Luna \xF0\x9F\x8C\x99"},
                                                           {"empty", ""},
                                                           {"nul inside", std::string("a\0b", 3)},
                                                           {"it's", "'); DROP TABLE prefs; --"}};
    TempDir dir;
    // None of these folders exist yet; Save has to make them.
    const std::string path = dir.File("not/yet/made/prefs.sqlite3");
    {
        Prefs prefs(path);
        for (const auto& [key, value] : ints)
            prefs.SetInt(key, value);
        for (const auto& [key, value] : strings)
            prefs.SetString(key, value);
        EXPECT_FALSE(fs::exists(path)) << "only Save writes";
        ASSERT_TRUE(prefs.Save());
    }
    Prefs restarted(path);
    for (const auto& [key, value] : ints)
        EXPECT_EQ(restarted.GetInt(key, -1), value) << key;
    for (const auto& [key, value] : strings)
        EXPECT_EQ(restarted.GetString(key, "-"), value) << key;

    // A second save must write the changed keys and keep the untouched ones.
    restarted.SetInt("zero", 10);
    restarted.SetString("name", "Sol");
    restarted.SetInt("added", 3);
    ASSERT_TRUE(restarted.Save());
    Prefs again(path);
    EXPECT_EQ(again.GetInt("zero"), 10);
    EXPECT_EQ(again.GetString("name"), "Sol");
    EXPECT_EQ(again.GetInt("added"), 3);
    EXPECT_EQ(again.GetInt("highest"), INT_MAX);
    EXPECT_EQ(again.GetString("it's"), strings[3].second);
}

// A key holds one value of one type. Setting the other type replaces it, and reading the wrong
// type gives the caller's default, -1 or "default" here; the text "12" is not turned into a
// number.
TEST(Prefs, KeyReadAsTheOtherTypeReadsAsMissing) {
    struct Case {
        const char* name;
        void (*write)(Prefs&);
        int wantInt;
        const char* wantString;
    };
    const Case cases[] = {
        {"int read as string", [](Prefs& p) { p.SetInt("k", 7); }, 7, "default"},
        {"numeric string read as int", [](Prefs& p) { p.SetString("k", "12"); }, -1, "12"},
        {"saved int replaced by a string",
         [](Prefs& p) {
             // Saved in between, so the old type is already in the file and the next save has to
             // replace it there.
             p.SetInt("k", 7);
             p.Save();
             p.SetString("k", "x");
         },
         -1, "x"},
        {"saved string replaced by an int",
         [](Prefs& p) {
             p.SetString("k", "x");
             p.Save();
             p.SetInt("k", 7);
         },
         7, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Prefs prefs(dir.File("prefs.sqlite3"));
        c.write(prefs);
        ASSERT_TRUE(prefs.Save());
        Prefs restarted(dir.File("prefs.sqlite3"));
        // The store that made the changes and the one read from the file must answer alike.
        for (const Prefs* store : {&prefs, &restarted}) {
            EXPECT_TRUE(store->HasKey("k"));
            EXPECT_EQ(store->GetInt("k", -1), c.wantInt);
            EXPECT_EQ(store->GetString("k", "default"), c.wantString);
        }
    }
}

TEST(Prefs, DeletionsPersistAfterSave) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    {
        Prefs prefs(path);
        prefs.SetInt("a", 1);
        prefs.SetString("b", "two");
        prefs.SetInt("c", 3);
        ASSERT_TRUE(prefs.Save());
    }
    {
        Prefs prefs(path);
        prefs.DeleteKey("b");
        // Deleting a key that was never set is allowed and does not make the save fail.
        prefs.DeleteKey("never set");
        EXPECT_FALSE(prefs.HasKey("b"));
        ASSERT_TRUE(prefs.Save());
    }
    {
        Prefs prefs(path);
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.HasKey("c"));
        // DeleteAll clears what was there before it and not what is set after it, so the file ends
        // up with "fresh" alone.
        prefs.DeleteAll();
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save());
    }
    Prefs prefs(path);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_EQ(prefs.GetInt("fresh"), 1);
}

TEST(Prefs, UnsavedChangesAreLostOnRestart) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    {
        Prefs prefs(path);
        prefs.SetInt("level", 1);
        ASSERT_TRUE(prefs.Save());
        // Neither change is followed by a Save, and the end of the scope must not write them: one
        // alters a saved key, the other adds a new one.
        prefs.SetInt("level", 2);
        prefs.SetString("unsaved", "x");
    }
    Prefs prefs(path);
    EXPECT_EQ(prefs.GetInt("level"), 1);
    EXPECT_FALSE(prefs.HasKey("unsaved"));
}

// Creating two SQLite files costs a first start several synced writes: a save that changes
// nothing writes nothing, but a store restored from its copy is written back.
TEST(Prefs, ASaveThatChangesNothingWritesOnlyWhatTheFilesLack) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    {
        Prefs prefs(path);
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(fs::exists(path)) << "a new store with nothing set";
        EXPECT_FALSE(fs::exists(path + ".backup"));
        prefs.SetInt("level", 1);
        prefs.DeleteKey("level");
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(fs::exists(path)) << "set and taken back is no change";
        prefs.SetInt("level", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_TRUE(fs::exists(path));
    }
    // With the store gone, the next start has just the copy to read. Nothing is set on it, yet its
    // Save must write, because the main file is missing.
    fs::remove(path);
    {
        Prefs restored(path);
        EXPECT_EQ(restored.GetInt("level"), 1);
        ASSERT_TRUE(restored.Save());
    }
    // Now the value can come only from the main file.
    fs::remove(path + ".backup");
    EXPECT_EQ(Prefs(path).GetInt("level"), 1) << "the restored store was written back";
}

// Save reports success here although there is no file to write.
TEST(Prefs, EmptyPathKeepsValuesInMemoryOnly) {
    Prefs prefs("");
    prefs.SetInt("level", 4);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.GetInt("level"), 4);
}

TEST(Prefs, SaveFailsWhenTheFolderCannotBeMade) {
    TempDir dir;
    // A plain file stands where the folder should be, so making the folder fails for any user,
    // which missing permissions would not ensure for root.
    WriteBytes(dir.File("file"), "not a folder");
    Prefs prefs(dir.File("file") + "/prefs.sqlite3");
    prefs.SetInt("level", 1);
    EXPECT_FALSE(prefs.Save());
}

TEST(Prefs, FileLockedAtStartIsNeitherMovedAsideNorOverwritten) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    {
        Prefs prefs(path);
        prefs.SetInt("level", 9);
        ASSERT_TRUE(prefs.Save());
    }
    // A second connection holds an exclusive transaction while Prefs is built, so the store finds
    // its file busy rather than damaged.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs prefs(path);
    // The lock is let go before the Save below. That save must still fail: a store that could not
    // read its file at the start does not write over it, so the 0 is refused and the file keeps 9.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(prefs.GetInt("level"), 9) << "read from the copy of the last save";
    prefs.SetInt("level", 0);
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_EQ(Prefs(path).GetInt("level"), 9);
}

TEST(Prefs, DamagedFileIsMovedAsideAndReplacedOnSave) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    // Some of these files have a row for "k" that could still be read in part. The store must use
    // nothing from them and start empty.
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string& path) { WriteBytes(path, std::string(5000, '\x9c')); }},
        {"prefs table with other columns",
         [](const std::string& path) {
             ExecSql(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
                           "INSERT INTO prefs VALUES ('k', '1')");
         }},
        {"row of an unknown kind",
         [](const std::string& path) {
             ExecSql(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, ivalue "
                           "INTEGER, svalue TEXT);"
                           "INSERT INTO prefs VALUES ('k', 99, 1, '1')");
         }},
        {"truncated",
         [](const std::string& path) {
             SaveManyKeys(path);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"index page overwritten",
         [](const std::string& path) {
             SaveManyKeys(path);
             const int pageSize = QueryInt(path, "PRAGMA page_size");
             const int page =
                 QueryInt(path, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             // SQLite counts pages from 1, so page 2 with a page size of 4096 starts at byte (2 -
             // 1) x 4096 = 4096. Opening for both reading and writing keeps the rest of the file,
             // and the 64 bytes spoil the start of the index's root page.
             file.seekp(std::streamoff(page - 1) * pageSize);
             file.write(std::string(64, '\xff').data(), 64);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite3");
        // An older damaged file is already there, and the newer one must take its place.
        WriteBytes(path + ".damaged", "an older damaged file");
        c.make(path);
        fs::remove(path + ".backup"); // no copy to fall back on
        // Read before Prefs opens the file, to show below that it was moved aside byte for byte.
        const std::string damaged = ReadBytes(path);

        Prefs prefs(path);
        EXPECT_FALSE(prefs.HasKey("k"));
        // The move happens while the store is being built, before any save.
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);

        prefs.SetInt("level", 3);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Prefs(path).GetInt("level"), 3);
    }
}

TEST(Prefs, AFileWithoutTheTableIsANewStoreNotADamagedOne) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    // There is no copy beside these files, so a missing table means that nothing was lost. The
    // file stays where it is and the first save puts the table into it.
    const Case cases[] = {
        {"empty file, as a kill in the first save leaves it",
         [](const std::string& path) { WriteBytes(path, ""); }},
        {"foreign schema",
         [](const std::string& path) {
             ExecSql(path, "CREATE TABLE scores (name TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES ('k', 1)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite3");
        c.make(path);

        Prefs prefs(path);
        EXPECT_FALSE(prefs.HasKey("k"));
        EXPECT_TRUE(fs::exists(path));
        EXPECT_FALSE(fs::exists(path + ".damaged"));

        prefs.SetInt("level", 3);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Prefs(path).GetInt("level"), 3);
    }
}

// What a child has collected must outlive any one damaged file while the copy of the last save
// is whole, and a damaged copy must never stand in for a good store.
TEST(Prefs, ALostOrDamagedFileIsRestoredFromTheCopyOfTheLastSave) {
    struct Case {
        const char* name;
        void (*damage)(const std::string& path);
    };
    // The emptied file and the dropped table look like the new stores of the test above; here a
    // copy lies beside them, and it must win over starting empty.
    const Case cases[] = {
        {"deleted", [](const std::string& path) { fs::remove(path); }},
        {"emptied", [](const std::string& path) { WriteBytes(path, ""); }},
        {"zeroed",
         [](const std::string& path) { WriteBytes(path, std::string(fs::file_size(path), '\0')); }},
        {"garbage", [](const std::string& path) { WriteBytes(path, std::string(5000, 'x')); }},
        {"truncated",
         [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
        {"table dropped", [](const std::string& path) { ExecSql(path, "DROP TABLE prefs"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite3");
        SaveManyKeys(path);
        {
            // A second save after the first. "Collection" is in this one alone, so finding it
            // later shows that the copy follows the last save, and "k" shows that it holds the
            // older keys too.
            Prefs prefs(path);
            prefs.SetString("Collection", "CreatureOwl");
            ASSERT_TRUE(prefs.Save());
        }
        c.damage(path);

        Prefs prefs(path);
        EXPECT_EQ(prefs.GetString("Collection"), "CreatureOwl");
        EXPECT_EQ(prefs.GetInt("k"), 1);
        prefs.SetInt("level", 2);
        ASSERT_TRUE(prefs.Save());
        // The save after a restore must write the restored values along with the new one.
        Prefs again(path);
        EXPECT_EQ(again.GetString("Collection"), "CreatureOwl");
        EXPECT_EQ(again.GetInt("level"), 2);
    }
}

TEST(Prefs, BothFilesDamagedStartFromDefaultsAndACopyIsMadeAnew) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    SaveManyKeys(path);
    WriteBytes(path, std::string(5000, 'x'));
    WriteBytes(path + ".backup", std::string(5000, 'y'));

    Prefs prefs(path);
    EXPECT_FALSE(prefs.HasKey("k"));
    prefs.SetInt("level", 4);
    ASSERT_TRUE(prefs.Save());
    // Leaves the copy as the only source for the value read next.
    fs::remove(path);
    EXPECT_EQ(Prefs(path).GetInt("level"), 4) << "the damaged copy was replaced by the new save";
}

// A full disk: the save fails and says so, and both files keep the last good state. Runs in a
// child with a mount namespace of its own over a tiny filesystem; skipped where that is not
// allowed.
TEST(Prefs, AFullDiskFailsTheSaveAndKeepsTheLastGoodState) {
    TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The new mount namespace is made private first, so that the small tmpfs laid over the
        // folder does not spread to the rest of the system. Status 77 tells the parent that this
        // was not allowed.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
            mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=256k") != 0)
            _exit(77);
        const std::string path = dir.File("prefs.sqlite3");
        {
            Prefs prefs(path);
            prefs.SetString("Collection", "CreatureOwl");
            if (!prefs.Save()) _exit(1);
            // Asks for 400 KiB of a 256 KiB filesystem, so it takes whatever the first save left
            // free. WriteBytes does not check for the short write, which is expected here.
            WriteBytes(dir.File("filler"), std::string(400 * 1024, 'f'));
            prefs.SetString("Collection", std::string(200 * 1024, 'c'));
            if (prefs.Save()) _exit(2);
        }
        // Makes room again, so the checks below look at what the files hold and not at the full
        // disk. The store is read first, then removed so that the copy has to answer.
        fs::remove(dir.File("filler"));
        if (Prefs(path).GetString("Collection") != "CreatureOwl") _exit(3);
        fs::remove(path);
        if (Prefs(path).GetString("Collection") != "CreatureOwl") _exit(4);
        // The child leaves by _exit throughout, so it neither goes on with the other tests nor
        // runs the destructor of dir, which belongs to the parent.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: first save failed, 2: the full save succeeded, "
                                         "3: the store lost its state, 4: so did the copy";
}

// The generation on the last full line the kill child printed, if any.
std::optional<int> LastGeneration(const std::string& output) {
    // For "1\n2\n" end is 3, the search back from 2 finds the newline at 1, and the number read is
    // 2. With a single line there is no earlier newline and reading starts at 0. Text after the
    // last newline is ignored.
    const size_t end = output.rfind('\n');
    if (end == std::string::npos) return std::nullopt;
    const size_t start = output.rfind('\n', end - 1);
    return std::stoi(output.substr(start == std::string::npos ? 0 : start + 1));
}

// Ends when the last write end of the pipe is closed, so the caller must have closed its own and
// the child must be gone.
std::string ReadUntilClosed(int fd) {
    std::string output;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(got));
    return output;
}

TEST(Prefs, KillDuringSaveLeavesTheOldOrTheNewState) {
    constexpr int kRounds = 40;
    constexpr int kKeys = 50;
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    const std::string keys = std::to_string(kKeys);
    const unsigned seed = std::random_device()();
    // Shown with a failure, so that the same delays can be drawn again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 6000);
    // The generation found in the store after the round before; 0 while nothing has been saved.
    int seen = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child's standard output becomes the pipe, after which neither original
            // descriptor is needed.
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
            execl(MOONBREW_PREFS_KILL_CHILD, MOONBREW_PREFS_KILL_CHILD, path.c_str(), keys.c_str(),
                  nullptr);
            // Reached only if the program could not be started. The parent then sees an exit
            // instead of a kill, and the round fails.
            _exit(127);
        }
        // Without this the parent would hold a write end itself, and ReadUntilClosed would wait
        // forever.
        close(pipeFds[1]);
        // Every other round waits for a save to finish first, so the kill lands among saves
        // rather than while the child starts up.
        if (round % 2 == 1) {
            // The child prints a generation after its Save has returned, so the pipe becomes
            // readable once one save is complete. The wait is at most 10 seconds.
            pollfd ready{pipeFds[0], POLLIN, 0};
            EXPECT_EQ(poll(&ready, 1, 10000), 1) << "the child never finished a save";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string output = ReadUntilClosed(pipeFds[0]);
        close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself with status " << status;

        // The child resumes from the saved generation, so the one being saved when killed is
        // one past the last it reported, or one past what was seen before it started.
        const int finished = LastGeneration(output).value_or(seen);
        Prefs prefs(path);
        const int generation = prefs.GetInt("gen");
        EXPECT_TRUE(generation == finished || generation == finished + 1)
            << "saved generation " << generation << ", last finished " << finished;
        // The keys and "gen" are set together before each save, so one key at another generation
        // would mean half a save. At generation 0 no save took effect and none of the keys may
        // exist.
        for (int k = 0; k < kKeys; ++k) {
            const std::string key = "k" + std::to_string(k);
            if (generation == 0)
                EXPECT_FALSE(prefs.HasKey(key)) << key;
            else
                EXPECT_EQ(prefs.GetInt(key, -1), generation) << key;
        }
        seen = generation;
    }
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied, because the pointer from getenv may no longer hold it once the
    // variable is set. The name is kept as a pointer and must outlive the object.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) saved = old;
        Set(value);
    }
    // A variable that was unset before is cleared again, not left as an empty string.
    ~ScopedEnv() { Set(saved ? saved->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const char* value) {
        // Null clears the variable while "" sets it to an empty value; the cases below need both.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    const char* name;
    std::optional<std::string> saved;
};

TEST(Prefs, DefaultPathFollowsXdgDataHomeThenHome) {
    TempDir dir;
    const std::string data = dir.File("data");
    const std::string home = dir.File("home");
    struct Case {
        const char* name;
        const char* dataHome;
        const char* home;
        std::string want;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, and the path then falls back to
    // .local/share under HOME. With neither there is an empty path, which gives a store kept in
    // memory only.
    const Case cases[] = {
        {"XDG_DATA_HOME set", data.c_str(), home.c_str(), data + "/moonbrew/prefs.sqlite3"},
        {"XDG_DATA_HOME unset", nullptr, home.c_str(),
         home + "/.local/share/moonbrew/prefs.sqlite3"},
        {"XDG_DATA_HOME empty", "", home.c_str(), home + "/.local/share/moonbrew/prefs.sqlite3"},
        {"XDG_DATA_HOME relative", "data", home.c_str(),
         home + "/.local/share/moonbrew/prefs.sqlite3"},
        {"neither set", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both go out of scope at the end of each pass, so a case starts from the real environment
        // and not from the one before it.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv homeDir("HOME", c.home);
        EXPECT_EQ(Prefs::DefaultPath("moonbrew"), c.want);
    }
    EXPECT_TRUE(fs::is_empty(dir.path)) << "the folder is made by Save";
}

} // namespace
