#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

TEST(ContentChecker, ListsEveryFaultWithFileAndLine) {
    fs::path content =
        fs::temp_directory_path() / ("moonbrew-check-" + std::to_string(std::random_device{}()));
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((content / relative).parent_path());
        std::ofstream(content / relative) << text;
    };
    write("scenes/Good.yaml", "version: 1\nobjects:\n  - name: Canvas\n");
    write("scenes/BadType.yaml",
          "version: 1\nobjects:\n  - name: A\n    components:\n      - type: Teapot\n");
    write("resources/Templates/BadKey.yaml", "version: 1\ntemplate:\n  name: T\n  colour: red\n");
    write("resources/Broken.yaml", "version: 1\nasset: [\n");
    write("resources/README.md", "notes for designers\n");
    write("scenes/Misspelt.yaml", "version: 1\nobjects:\n  - name: A\n    components:\n      - "
                                  "{type: Image, picture: Pictures/Nope}\n");
    ProgramRun run = RunProgram(MOONBREW_CHECKER, {"--content", content.string()});
    fs::remove_all(content);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("content/scenes/BadType.yaml:5: unknown component type 'Teapot'"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("content/resources/Templates/BadKey.yaml:4: unknown key 'colour'"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("content/resources/Broken.yaml:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("content/scenes/Misspelt.yaml:5:"), std::string::npos)
        << "a picture that is not there loads as nothing, logged: " << run.output;
    EXPECT_NE(run.output.find("5 files checked, 4 faults"), std::string::npos) << run.output;
}

} // namespace
