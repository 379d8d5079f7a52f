/*
 * Checks the two lowest steps of reading content: turning YAML text into a tree of nodes, and
 * turning a node's text into a number or a bool. Parse() keeps the document together with its
 * error and line, so tests can look at either outcome. Read() turns a refused text into nullopt,
 * so tables can list good and bad texts side by side.
 */
#include "platform/content/ContentDocument.h"
#include "platform/content/ReadScalar.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Parsed {
    ContentDocument document;
    bool ok = false;
    std::string error;
    int line = 0;
};

// Handed back by pointer, so the document itself is neither copied nor moved after parsing.
std::unique_ptr<Parsed> Parse(const std::string& text) {
    auto parsed = std::make_unique<Parsed>();
    parsed->ok = parsed->document.Parse(text, parsed->error, parsed->line);
    return parsed;
}

TEST(ContentDocument, ValuesKeepTheirKindsLinesAndOrder) {
    auto parsed = Parse("version: 1\n"
                        "list:\n"
                        "  - [1, [2, 3], {a: 4}]\n"
                        "  - ''\n"
                        "  -\n"
                        "  - ~\n"
                        "  - {}\n"
                        "last: \"x y\"\n"
                        "---\n"
                        "second: document\n");
    ASSERT_TRUE(parsed->ok) << parsed->error;
    ContentNode root = parsed->document.root();
    ASSERT_TRUE(root.IsMap());
    EXPECT_EQ(root.size(), 3u) << "only the first document counts";
    EXPECT_FALSE(root["second"]);
    EXPECT_FALSE(root["missing"]);
    EXPECT_EQ(root["last"].Scalar(), "x y");
    EXPECT_EQ(root["last"].line(), 8);

    ContentNode list = root["list"];
    ASSERT_TRUE(list.IsSequence());
    std::vector<ContentNode> entries;
    for (ContentNode entry : list)
        entries.push_back(entry);
    ASSERT_EQ(entries.size(), 5u) << "the nested collections are stepped over whole";
    EXPECT_EQ(list.size(), 5u);
    EXPECT_TRUE(entries[1].IsScalar()) << "a quoted empty text is a text";
    EXPECT_TRUE(entries[2].IsNull());
    EXPECT_TRUE(entries[3].IsNull());
    EXPECT_TRUE(entries[4].IsMap());
    EXPECT_EQ(entries[4].size(), 0u);
    EXPECT_EQ(entries[2].line(), 5);

    // Collections are shown by their size: the list [2, 3] becomes "2" and the map {a: 4} becomes
    // "1". An iterator that walked into them would give more than three items.
    std::vector<std::string> flat;
    for (ContentNode item : entries[0])
        flat.push_back(item.IsScalar() ? item.Scalar() : std::to_string(item.size()));
    EXPECT_EQ(flat, (std::vector<std::string>{"1", "2", "1"}));
    std::vector<std::string> keys;
    for (ContentItem pair : root)
        keys.push_back(pair.first.Scalar());
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "list", "last"}));
    EXPECT_EQ(root["list"]["a"].kind(), ContentNode::Kind::Undefined) << "a list has no keys";
}

TEST(ContentDocument, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"a: 1\nb: [1, 2\n", 3, "did not find expected ',' or ']'"},
        {"a: &x 1\nb: *x\n", 2, "aliases"},
        {"a: 1\n b: 2\n", 2, "mapping values are not allowed"},
    };
    for (const Case& c : cases) {
        auto parsed = Parse(c.text);
        EXPECT_FALSE(parsed->ok) << c.text;
        EXPECT_EQ(parsed->line, c.line) << c.text;
        EXPECT_NE(parsed->error.find(c.says), std::string::npos) << parsed->error;
        EXPECT_FALSE(parsed->document.root()) << "nothing is kept of a faulty file";
    }
    EXPECT_FALSE(Parse("")->document.root()) << "an empty file holds nothing";
}

template <class V>
std::optional<V> Read(const char* text) {
    V value{};
    if (!ParseScalar(text, value)) return std::nullopt;
    return value;
}

TEST(ContentScalars, NumbersAndWordsAreReadExactlyOrRefused) {
    struct Whole {
        const char* text;
        // An empty value means the text is refused. The int range is tried at its edge:
        // -2147483648 is the smallest value and fits, while 2147483648 is one more than the
        // largest and does not.
        std::optional<int> value;
    } wholes[] = {{"42", 42},         {"+7", 7},   {"-0", 0},     {"-2147483648", INT_MIN},
                  {"2147483648", {}}, {"1.5", {}}, {"12abc", {}}, {"", {}},
                  {"+-1", {}},        {" 1", {}},  {"0x10", {}}};
    for (const Whole& c : wholes)
        EXPECT_EQ(Read<int>(c.text), c.value) << c.text;
    // Out of range must be refused and not wrapped: -1 would otherwise become a huge number, and
    // 256 would become 0 in an unsigned char.
    EXPECT_EQ(Read<unsigned>("-1"), std::nullopt);
    EXPECT_EQ(Read<unsigned char>("256"), std::nullopt);

    // 1e39 is beyond the largest float, about 3.4e38, so it is refused rather than read as
    // infinity. The accepted values are exact in binary, which lets the table compare them for
    // equality.
    struct Finite {
        const char* text;
        std::optional<float> value;
    } finites[] = {{"0.5", 0.5f}, {"-1e3", -1000.0f}, {"+2.25", 2.25f}, {".5", 0.5f},
                   {"7", 7.0f},   {"1e39", {}},       {"inf", {}},      {".nan", {}},
                   {"nan", {}},   {"1,5", {}},        {"", {}},         {"0x1p3", {}}};
    for (const Finite& c : finites)
        EXPECT_EQ(Read<float>(c.text), c.value) << c.text;
    EXPECT_EQ(Read<double>("0.1"), 0.1) << "read to the nearest double, not through a float";

    // Lower case, a leading capital and full capitals are accepted, but not a mixture such as
    // "tRue". Numbers do not stand for words.
    struct Word {
        const char* text;
        std::optional<bool> value;
    } words[] = {{"true", true}, {"False", false}, {"YES", true}, {"off", false}, {"y", true},
                 {"N", false},   {"tRue", {}},     {"1", {}},     {"", {}}};
    for (const Word& c : words)
        EXPECT_EQ(Read<bool>(c.text), c.value) << c.text;
}

} // namespace
