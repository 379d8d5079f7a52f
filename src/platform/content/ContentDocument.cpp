/*
 * Turns a YAML text into the flat entry array by pulling libyaml's events one at a time until the
 * first document ends. A scalar or an opening collection appends an entry and counts itself in the
 * innermost open collection; the closing event then fixes where that collection's entries stop.
 * Readers later step from value to value by those stops. A fault empties both arrays, so no
 * half-read document is left.
 */
#include "platform/content/ContentDocument.h"

#include <yaml.h>

#include <memory>

namespace platform {

namespace {

struct ParserCloser {
    void operator()(yaml_parser_t* parser) const { yaml_parser_delete(parser); }
};
struct EventCloser {
    void operator()(yaml_event_t* event) const { yaml_event_delete(event); }
};

// YAML's plain words for nothing; a quoted one is a text.
bool IsNullWord(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

std::uint32_t LineOf(const yaml_mark_t& mark) {
    return static_cast<std::uint32_t>(mark.line + 1);
}

} // namespace

bool ContentDocument::Parse(std::string_view text, std::string& error, int& errorLine) {
    entries.clear();
    texts.clear();
    yaml_parser_t parser;
    if (!yaml_parser_initialize(&parser)) {
        error = "out of memory";
        errorLine = 0;
        return false;
    }
    // Takes over only once the parser is initialized, so that every return from here on deletes
    // it.
    std::unique_ptr<yaml_parser_t, ParserCloser> owned(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size());
    // The collections open at this point of the file.
    std::vector<std::uint32_t> open;
    auto fail = [&](std::string message, const yaml_mark_t& mark) {
        entries.clear();
        texts.clear();
        error = std::move(message);
        errorLine = static_cast<int>(LineOf(mark));
        return false;
    };
    // Appends an entry and gives its index, not a pointer, as a later append may move the array.
    // The end starts one past the entry itself, which is already right for a scalar. For {a: 1, b:
    // [2, 3]} the map is entry 0, its keys and values are 1 to 4, and the list at 4 holds 5 and 6;
    // both collections end at 7.
    auto add = [&](ContentNode::Kind kind, std::uint32_t line, std::uint32_t value) {
        if (!open.empty()) ++entries[open.back()].value;
        auto at = static_cast<std::uint32_t>(entries.size());
        entries.push_back({kind, line, value, at + 1});
        return at;
    };
    for (bool documentDone = false; !documentDone;) {
        yaml_event_t event;
        if (!yaml_parser_parse(&parser, &event)) {
            std::string message = parser.problem ? parser.problem : "unreadable YAML";
            if (parser.context) message = std::string(parser.context) + ": " + message;
            return fail(message, parser.problem_mark);
        }
        // Frees the event at the end of each turn, also when a case returns a fault. It is made
        // after the failure check, since a failed call leaves no event to free.
        std::unique_ptr<yaml_event_t, EventCloser> current(&event);
        switch (event.type) {
        case YAML_SCALAR_EVENT: {
            std::string_view value(reinterpret_cast<const char*>(event.data.scalar.value),
                                   event.data.scalar.length);
            // Only an unquoted word can mean nothing: ~ becomes Null, while "~" in quotes stays a
            // text. A key with no value arrives as an empty plain scalar and is Null too.
            if (event.data.scalar.plain_implicit && IsNullWord(value)) {
                add(ContentNode::Kind::Null, LineOf(event.start_mark), 0);
            } else {
                // The entry holds the index its text is about to get, so it must be added before
                // the text is.
                add(ContentNode::Kind::Scalar, LineOf(event.start_mark),
                    static_cast<std::uint32_t>(texts.size()));
                texts.emplace_back(value);
            }
            break;
        }
        case YAML_SEQUENCE_START_EVENT:
        case YAML_MAPPING_START_EVENT:
            if (open.size() >= deepest)
                return fail("nested more than " + std::to_string(deepest) +
                                " levels deep, more than content may be",
                            event.start_mark);
            open.push_back(add(event.type == YAML_MAPPING_START_EVENT ? ContentNode::Kind::Map
                                                                      : ContentNode::Kind::Sequence,
                               LineOf(event.start_mark), 0));
            break;
        case YAML_SEQUENCE_END_EVENT:
        case YAML_MAPPING_END_EVENT: {
            // All that was appended since the opening lies inside this collection, so the array's
            // present size is its end. A map has counted keys and values singly until now: 4
            // values become 2 pairs.
            Entry& closed = entries[open.back()];
            closed.end = static_cast<std::uint32_t>(entries.size());
            if (closed.kind == ContentNode::Kind::Map) closed.value /= 2;
            open.pop_back();
            break;
        }
        case YAML_ALIAS_EVENT:
            return fail("aliases (*name) are not used in content", event.start_mark);
        // A text without any document goes straight to the stream's end: parsing succeeds and the
        // array stays empty.
        case YAML_DOCUMENT_END_EVENT:
        case YAML_STREAM_END_EVENT:
            // Only the first document counts, as it always has.
            documentDone = true;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace platform
