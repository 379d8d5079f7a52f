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

    bool Logged(const std::string& fragment) const;
    std::vector<std::string> lines;

private:
    std::filesystem::path temporary;
    std::unique_ptr<platform::Engine> engine;
};
