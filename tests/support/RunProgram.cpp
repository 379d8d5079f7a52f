/*
 * Starts a program with posix_spawn, its output and error streams joined in one pipe, reads the
 * pipe to its end and then collects the exit status. Each run gets a randomly named data folder
 * through its environment, removed afterwards. PlayScript builds on this: it writes the script to
 * a folder of its own, runs the game on it and removes that folder too.
 */
#include "support/RunProgram.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program's environment with a data folder of its own, so that a run without --prefs
// keeps its store there and never in the player's.
std::vector<std::string> OwnDataHome(const fs::path& dataHome) {
    std::vector<std::string> variables;
    // The inherited entry is left out rather than followed by a second one, since with duplicates
    // the reader decides which counts.
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("XDG_DATA_HOME=")) variables.emplace_back(*entry);
    variables.push_back("XDG_DATA_HOME=" + dataHome.string());
    return variables;
}

} // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment) {
    ProgramRun run;
    fs::path dataHome =
        fs::temp_directory_path() / ("moonbrew-data-" + std::to_string(std::random_device{}()));
    std::vector<std::string> variables = OwnDataHome(dataHome);
    for (const std::string& entry : environment) {
        // The name keeps its `=`, so replacing `HOME=` leaves `HOMEPAGE=` alone.
        std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(variables, [&](const std::string& v) { return v.starts_with(name); });
        variables.push_back(entry);
    }
    // These pointers lead into the strings of `variables`, so they are taken only after its last
    // change.
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    // Close-on-exec, so that programs run side by side do not hold each other's pipes open.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose close-on-exec, so streams 1 and 2 stay open in the program
    // while the pipe's original ends close.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end is open, the read below would never see the end of the
    // output.
    close(pipeEnds[1]);
    if (spawned == 0) {
        char buffer[4096];
        // Reading comes before waiting: a program that fills the pipe blocks until someone reads,
        // and would never exit.
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            run.output.append(buffer, n);
        int status = 0;
        waitpid(child, &status, 0);
        // A program ended by a signal reports -1, as does one that could not be started.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(pipeEnds[0]);
    std::error_code ignored;
    fs::remove_all(dataHome, ignored);
    return run;
}

ProgramRun PlayScript(const std::string& script, const std::vector<std::string>& options) {
    fs::path folder =
        fs::temp_directory_path() / ("moonbrew-play-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the game starts.
    std::ofstream(folder / "play.script") << script;
    std::vector<std::string> arguments = {"--headless", "--prefs",
                                          (folder / "prefs.sqlite3").string(), "--script",
                                          (folder / "play.script").string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    ProgramRun run = RunProgram(MOONBREW_BINARY, arguments);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return run;
}
