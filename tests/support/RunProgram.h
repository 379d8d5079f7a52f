// Runs a program of ours to its end, with a data folder of its own that goes with it, and keeps
// what it printed.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;
    std::string output;
};

// `environment` entries ("NAME=value") replace the program's own, its data folder's too.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {});

// Plays the script in the game, headless, with a store of its own; more options may follow.
ProgramRun PlayScript(const std::string& script, const std::vector<std::string>& options = {});
