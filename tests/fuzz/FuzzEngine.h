// One engine for a fuzz run, with every game type and a log that goes nowhere: libFuzzer calls
// a harness millions of times, and a log line per input would drown its own report.
#pragma once

#include "platform/Engine.h"

#include <string>
#include <string_view>

platform::Engine& FuzzEngine();
// A file below a folder of this run, written with the input, for loaders that read files.
std::string WriteFuzzFile(const std::string& relative, std::string_view bytes);
