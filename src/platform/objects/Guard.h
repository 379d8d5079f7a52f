// Runs engine callbacks so that a failure is logged and the game goes on.
#pragma once

#include <exception>
#include <string_view>

namespace platform {

class Object;

// Logs "<what> failed in <Type> on <object path>: <message>".
void ReportFailure(const Object* where, std::string_view what, std::string_view message);

template <class F>
bool Guarded(const Object* where, std::string_view what, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(where, what, failure.what());
    } catch (...) {
        ReportFailure(where, what, "unknown failure");
    }
    return false;
}

} // namespace platform
