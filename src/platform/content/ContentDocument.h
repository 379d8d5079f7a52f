// A content file parsed into one flat array of its values, in file order, each collection
// followed by what it holds: no node is allocated on its own, and reading it is a walk along
// the array. Parsing is libyaml's event parser; anchors and aliases are refused.
#pragma once

#include "platform/content/ContentNode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ContentDocument {
public:
    // Deeper nesting is refused as it is parsed, so nothing later recurses without a bound. Twice
    // the depth of objects that content may nest, and below the length to which the parser
    // follows a run of brackets that might still turn out to be a key.
    static constexpr int deepest = 500;

    // Parses a file's text; on a fault the document is empty and `error` says what and
    // `errorLine` where.
    bool Parse(std::string_view text, std::string& error, int& errorLine);
    // The top value; undefined for an empty file.
    ContentNode root() const { return entries.empty() ? ContentNode() : ContentNode(this, 0); }

private:
    friend class ContentNode;
    struct Entry {
        ContentNode::Kind kind;
        std::uint32_t line;
        // A scalar's text; for a collection, how many values it holds (pairs for a map).
        std::uint32_t value;
        // One past the last entry this one holds.
        std::uint32_t end;
    };
    std::vector<Entry> entries;
    std::vector<std::string> texts;
};

} // namespace platform
