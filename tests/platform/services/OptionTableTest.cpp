// A command line read through a table of options: each argument goes to its option's handler in
// turn, and the first one that is no good stops the reading with a message.
#include "platform/services/OptionTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::OptionTable;

namespace {

// A flag with a second spelling, a text and a number, and what they were given.
struct Given {
    bool quiet = false;
    std::string name;
    int count = -1;

    OptionTable Table() {
        return OptionTable("tool",
                           {
                               {"--quiet", "", "say less", "",
                                [this](const std::string&) { return quiet = true; }, "-q"},
                               {"--name", "NAME", "the name", "a name",
                                [this](const std::string& text) {
                                    name = text;
                                    return true;
                                }},
                               {"--count", "N", "how many", "a whole number",
                                [this](const std::string& text) {
                                    if (text.empty() ||
                                        text.find_first_not_of("0123456789") != std::string::npos)
                                        return false;
                                    count = std::stoi(text);
                                    return true;
                                }},
                           });
    }
};

TEST(OptionTable, HandsEachOptionItsArgumentAndStopsAtTheFirstThatIsNoGood) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error; // empty: the arguments are good
        bool quiet;
        std::string name;
        int count;
    } cases[] = {
        {{}, "", false, "", -1},
        {{"--quiet", "--name", "Ann", "--count", "3"}, "", true, "Ann", 3},
        {{"-q"}, "", true, "", -1},
        {{"--count", "3", "--count", "4"}, "", false, "", 4},
        // What follows an option that takes an argument is that argument, whatever it looks like.
        {{"--name", "--quiet"}, "", false, "--quiet", -1},
        {{"--loud"}, "unknown option --loud", false, "", -1},
        {{"quiet"}, "unknown option quiet", false, "", -1},
        {{"--count=3"}, "unknown option --count=3", false, "", -1},
        {{"--quiet=yes"}, "unknown option --quiet=yes", false, "", -1},
        {{"--count"}, "--count needs a whole number", false, "", -1},
        {{"--name", "Ann", "--count"}, "--count needs a whole number", false, "Ann", -1},
        {{"--count", "three"}, "--count needs a whole number", false, "", -1},
        // Reading stops at the fault: what comes after it is not handled.
        {{"--quiet", "--loud", "--count", "3"}, "unknown option --loud", true, "", -1},
        {{"--count", "x", "--name", "Ann"}, "--count needs a whole number", false, "", -1},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments)
            line += argument + " ";
        SCOPED_TRACE(line);
        Given given;
        EXPECT_EQ(given.Table().Parse(c.arguments).value_or(""), c.error);
        EXPECT_EQ(given.quiet, c.quiet);
        EXPECT_EQ(given.name, c.name);
        EXPECT_EQ(given.count, c.count);
    }
}

TEST(OptionTable, TheUsageListsEveryOptionWrappedToTheWidth) {
    OptionTable::Handler none = [](const std::string&) { return true; };
    std::vector<OptionTable::Option> options = {
        {"--quiet", "", "say less", "", none, "-q"},
        {"--content-folder", "DIR",
         "the folder the scenes, templates and pictures are read from, when it is not the one "
         "beside the program",
         "a folder", none},
    };
    for (const char* name : {"--first", "--s", "--t", "--fourth", "--fifth"})
        options.push_back({name, "VALUE", "a value", "a value", none});
    EXPECT_EQ(OptionTable("tool", options).Usage(),
              // An option stays with its argument where the synopsis breaks.
              "usage: tool [--quiet] [--content-folder DIR] [--first VALUE] [--s VALUE]\n"
              "            [--t VALUE] [--fourth VALUE] [--fifth VALUE]\n"
              "\n"
              "  --quiet, -q           say less\n"
              "  --content-folder DIR  the folder the scenes, templates and pictures are read\n"
              "                        from, when it is not the one beside the program\n"
              "  --first VALUE         a value\n"
              "  --s VALUE             a value\n"
              "  --t VALUE             a value\n"
              "  --fourth VALUE        a value\n"
              "  --fifth VALUE         a value\n");
}

} // namespace
