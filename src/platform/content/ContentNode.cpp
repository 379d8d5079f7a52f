/*
 * Reads values out of the document's flat array, given a document and an index into it. A missing
 * value has no document, and the accessors answer for it without touching the array. Iteration and
 * key lookup jump over nested content by each entry's end instead of walking through it.
 */
#include "platform/content/ContentNode.h"

#include "platform/content/ContentDocument.h"

namespace platform {

namespace {

// Scalar returns a reference, so its empty answer must outlive the call.
const std::string nothing;

} // namespace

ContentNode::Kind ContentNode::kind() const {
    return document ? document->entries[index].kind : Kind::Undefined;
}

const std::string& ContentNode::Scalar() const {
    return IsScalar() ? document->texts[document->entries[index].value] : nothing;
}

int ContentNode::line() const {
    return document ? static_cast<int>(document->entries[index].line) : 0;
}

std::size_t ContentNode::size() const {
    return IsSequence() || IsMap() ? document->entries[index].value : 0;
}

// Searches the pairs in file order, so the first of two equal keys wins and the cost grows with
// the map.
ContentNode ContentNode::operator[](std::string_view key) const {
    if (!IsMap()) return {};
    for (ContentItem pair : *this)
        if (pair.first.IsScalar() && pair.first.Scalar() == key) return pair.second;
    return {};
}

// The first held value directly follows its collection. Anything else begins at its own end, so a
// loop over it runs zero times.
ContentNode::Iterator ContentNode::begin() const {
    if (!IsSequence() && !IsMap()) return end();
    return {document, index + 1, IsMap()};
}

ContentNode::Iterator ContentNode::end() const {
    return {document, document ? document->entries[index].end : 0, IsMap()};
}

ContentItem ContentNode::Iterator::operator*() const {
    ContentNode entry(document, index);
    if (!pairs) return {entry, {}, {}};
    // The value starts where the key ends, which need not be the next entry, as a key may itself
    // be a collection.
    return {entry, entry, ContentNode(document, document->entries[index].end)};
}

ContentNode::Iterator& ContentNode::Iterator::operator++() {
    // One jump passes a list's entry or a map's key, the second passes the value: in {a: 1, b: 2}
    // the index goes from 1 over 2 to 3.
    index = document->entries[index].end;
    if (pairs) index = document->entries[index].end;
    return *this;
}

} // namespace platform
