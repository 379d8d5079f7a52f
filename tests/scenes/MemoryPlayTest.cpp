#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> options = {"--scene", "10_MemoryGame", "--seed",
                                          "4",       "--log-level",   "info"};

// The centre of each card on the 1920 x 1080 reference area, by the picture it shows, from the
// tree that the program prints once the flash is over.
std::map<std::string, std::vector<std::string>> CardsByPicture(const std::string& tree) {
    std::map<std::string, std::vector<std::string>> cards;
    const std::regex card(R"(/Board/Card \[.* rect=\(([-\d.]+),([-\d.]+) ([\d.]+)x([\d.]+)\))");
    const std::regex item(R"(/Board/Card/CardFront/Item .* picture=(\S+))");
    std::istringstream lines(tree);
    std::string line;
    std::string centre;
    std::smatch found;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, found, card)) {
            int x = static_cast<int>(std::stof(found[1]) + std::stof(found[3]) / 2);
            int y = static_cast<int>(std::stof(found[2]) + std::stof(found[4]) / 2);
            centre = std::to_string(x) + "," + std::to_string(y);
        } else if (std::regex_search(line, found, item)) {
            cards[found[1]].push_back(centre);
        }
    }
    return cards;
}

// The real program on "10_MemoryGame": the back key's question answered no, a miss, then every
// pair turned by taps where the first run showed the cards, and back to the cauldron.
TEST(MemoryPlay, TheBoardIsFinishedInTheRealProgram) {
    ProgramRun look = PlayScript("wait 5\ndump-tree\n", options);
    ASSERT_EQ(look.status, 0) << look.output;
    auto cards = CardsByPicture(look.output);
    ASSERT_EQ(cards.size(), 6u) << look.output;

    std::string script = "wait 5\n"
                         "expect-scene 10_MemoryGame\n"
                         "back\n"
                         "wait 1\n"
                         "expect-active Canvas/PopUps/PopUpDialog\n"
                         "tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/"
                         "ButtonNo\n"
                         "wait 1\n"
                         "expect-inactive Canvas/PopUps/PopUpDialog\n";
    script +=
        "tap " + cards.begin()->second[0] + "\ntap " + cards.rbegin()->second[0] + "\nwait 1.4\n";
    for (auto& [picture, places] : cards) {
        ASSERT_EQ(places.size(), 2u) << picture;
        script += "tap " + places[0] + "\ntap " + places[1] + "\nwait 1.4\n";
    }
    script += "expect-log All memory pairs found\n"
              "wait 4\n"
              "expect-scene 06_PotionMaking\n";
    ProgramRun run = PlayScript(script, options);
    EXPECT_EQ(run.status, 0) << script << run.output;
}

} // namespace
