// A background operation (a scene load) that routines can wait for.
#pragma once

namespace platform {

class AsyncOperation {
public:
    bool isDone() const { return done; }
    bool succeeded() const { return success; }
    float progress() const { return done ? 1.0f : 0.0f; }
    void Finish(bool ok) {
        done = true;
        success = ok;
    }

private:
    bool done = false;
    bool success = false;
};

} // namespace platform
