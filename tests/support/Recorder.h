// A behaviour that writes each engine callback it receives into a shared journal.
#pragma once

#include "platform/content/TypeInfo.h"
#include "platform/objects/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

class Recorder : public platform::Behaviour {
public:
    static inline std::vector<std::string>* journal = nullptr;
    std::string label;
    // Runs inside the Update callback, for tests that change the world mid-frame.
    std::function<void(Recorder&)> onUpdate;
    // Runs inside the Start callback.
    std::function<void(Recorder&)> onStart;

    void Ping() { Note("Ping"); }
    void PingWith(int value) { Note("Ping " + std::to_string(value)); }
    void Pong() { Note("Pong"); }

    static void Describe(platform::TypeInfo& type) {
        type.Field("label", &Recorder::label);
        type.Operation("Ping", &Recorder::Ping);
        type.Operation("PingWith", &Recorder::PingWith);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    platform::Routine Start() override {
        Note("Start");
        if (onStart) onStart(*this);
        return {};
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back((label.empty() ? name() : label) + "." + what);
    }
};
