// Finds, in one C++ source, the state that outlives a call: static data members, namespace-scope
// variables and local statics that are neither constant nor a GameStatic. It reads the text as
// a declaration-level sketch of C++ (comments, literals and preprocessor lines aside); a variable
// initialised with parentheses reads as a function.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MutableStatic {
    int line = 0;
    std::string name;
};

std::vector<MutableStatic> MutableStatics(std::string_view source);
