// One value of a parsed content file: a map, a list, a text or nothing, with its line. A light
// handle into its document, which must outlive it; a missing value (a key that is not there) is
// undefined and converts to false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class ContentDocument;
struct ContentItem;

class ContentNode {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Scalar, Sequence, Map };

    ContentNode() = default;
    ContentNode(const ContentDocument* document, std::uint32_t index)
        : document(document), index(index) {}

    Kind kind() const;
    bool IsDefined() const { return kind() != Kind::Undefined; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsScalar() const { return kind() == Kind::Scalar; }
    bool IsSequence() const { return kind() == Kind::Sequence; }
    bool IsMap() const { return kind() == Kind::Map; }
    explicit operator bool() const { return IsDefined(); }

    // The text of a scalar; empty for anything else.
    const std::string& Scalar() const;
    // 1-based; 0 for a missing value.
    int line() const;
    // Entries of a list, pairs of a map.
    std::size_t size() const;
    // The value under a key of a map; undefined when there is none or this is no map.
    ContentNode operator[](std::string_view key) const;

    // A list's entries, or a map's pairs as `first` and `second`.
    class Iterator {
    public:
        Iterator(const ContentDocument* document, std::uint32_t index, bool pairs)
            : document(document), index(index), pairs(pairs) {}
        ContentItem operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        const ContentDocument* document;
        std::uint32_t index;
        bool pairs;
    };
    Iterator begin() const;
    Iterator end() const;

private:
    const ContentDocument* document = nullptr;
    std::uint32_t index = 0;
};

// What iterating gives: the entry of a list, or the key and value of a map's pair.
struct ContentItem : ContentNode {
    ContentItem(ContentNode entry, ContentNode first, ContentNode second)
        : ContentNode(entry), first(first), second(second) {}
    ContentNode first;
    ContentNode second;
};

} // namespace platform
