/*
 * Wraps an engine so that a test controls its content, its time and its input. Without a content
 * folder the constructor makes a temporary one, which WriteFile and LoadScene fill and the
 * destructor removes. The engine's log goes into `lines`, where Logged looks for text, and frames
 * run only through Step, which Tap uses too.
 */
#include "support/TestEngine.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;

TestEngine::TestEngine(std::string contentDir, std::string cacheDir, std::string cookedDir) {
    if (contentDir.empty()) {
        std::random_device entropy;
        temporary = fs::temp_directory_path() / ("moonbrew-test-" + std::to_string(entropy()));
        fs::create_directories(temporary / "scenes");
        fs::create_directories(temporary / "resources");
        contentDir = temporary.string();
    }
    platform::EngineOptions options;
    options.contentDir = contentDir;
    options.cacheDir = cacheDir;
    options.cookedDir = cookedDir;
    engine = std::make_unique<platform::Engine>(options);
    // A test reads every line, the services' chatter too.
    engine->log.SetMinimumLevel(platform::LogLevel::Debug);
    engine->log.SetSink([this](platform::LogLevel level, std::string_view text) {
        lines.push_back(std::string(platform::LogLevelName(level)) + ": " + std::string(text));
    });
}

TestEngine::~TestEngine() {
    // The engine ends first, while its content folder and `lines` are both still there.
    engine.reset();
    // Empty when the caller gave a folder, which is then left in place.
    if (!temporary.empty()) fs::remove_all(temporary);
}

void TestEngine::Step(int frames, double duration) {
    for (int i = 0; i < frames; ++i)
        engine->Frame(duration);
}

void TestEngine::WriteFile(const std::string& relative, const std::string& text) {
    fs::path file = fs::path(engine->content.Directory()) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

platform::Scene& TestEngine::LoadScene(const std::string& name, const std::string& yaml) {
    WriteFile("scenes/" + name + ".yaml", yaml);
    // A failed load marks the test as failed but does not stop it; the first logged line goes into
    // the message.
    EXPECT_TRUE(engine->scenes.LoadNow(name)) << (lines.empty() ? "" : lines.front());
    return engine->scenes.ActiveScene();
}

platform::Vec2 TestEngine::OnScreen(const platform::GameObject& object) {
    // Positions changed since the last frame would otherwise give an outdated rectangle.
    engine->layout().LayOutScenes();
    platform::Rect bounds = platform::RectLayout::WorldRect(object);
    platform::Vec2 middle = (bounds.min + bounds.max) * 0.5f;
    return platform::CameraView::Main(*engine).WorldToScreen({middle.x, middle.y, 0}).xy();
}

void TestEngine::Tap(platform::Vec2 screen) {
    engine->input().PointerDown(screen);
    // The frame between down and up lets the engine handle the press before the release arrives.
    Step();
    engine->input().PointerUp(screen);
    Step();
}

bool TestEngine::Logged(const std::string& fragment) const {
    for (auto& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}
