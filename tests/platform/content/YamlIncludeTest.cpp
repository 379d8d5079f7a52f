// The YAML parser stays inside the loading code: a component header that pulled it in would
// cost every file that includes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(YamlInclude, NoHeaderIncludesAYamlLibrary) {
    const std::regex yamlInclude(R"(^\s*#\s*include\s*[<"](yaml-cpp/|yaml\.h))");
    const fs::path src = fs::path(MOONBREW_TEST_DIR).parent_path() / "src";
    int headers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".h") continue;
        ++headers;
        const std::string name = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        bool includes = false;
        while (std::getline(in, line))
            includes = includes || std::regex_search(line, yamlInclude);
        EXPECT_FALSE(includes) << name << " includes a YAML library";
    }
    EXPECT_GT(headers, 100) << "the source folder was not found at " << src;
}

} // namespace
