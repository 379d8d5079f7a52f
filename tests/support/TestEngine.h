// A fresh engine for one test: memory-only preferences, captured log, frames stepped by hand.
#pragma once

#include "platform/Engine.h"

#include <filesystem>
#include <string>
#include <vector>

class TestEngine {
public:
    static constexpr double frame = 1.0 / 60.0;

    // With no folder, a temporary content folder that WriteFile fills; with a cache folder,
    // built scenes are kept there too; with a cooked folder, they are read from there first.
    explicit TestEngine(std::string contentDir = {}, std::string cacheDir = {},
                        std::string cookedDir = {});
    ~TestEngine();

    platform::Engine& operator*() { return *engine; }
    platform::Engine* operator->() { return engine.get(); }

    void Step(int frames = 1, double duration = frame);
    // Writes a file below the content folder, for loaders to read.
    void WriteFile(const std::string& relative, const std::string& text);
    // Writes content/scenes/<name>.yaml and loads it now; fails the test if it does not load.
    platform::Scene& LoadScene(const std::string& name, const std::string& yaml);

    // Where a child sees the object: the screen point at the middle of its rectangle (at its
    // position when it has none), laid out as the next frame draws it.
    platform::Vec2 OnScreen(const platform::GameObject& object);
    // A finger put down at the screen point and lifted, a frame each.
    void Tap(platform::Vec2 screen);
    void Tap(const platform::GameObject& object) { Tap(OnScreen(object)); }

    bool Logged(const std::string& fragment) const;
    std::vector<std::string> lines;

private:
    std::filesystem::path temporary;
    std::unique_ptr<platform::Engine> engine;
};
