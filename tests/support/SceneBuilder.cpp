/*
 * Builds trees of values, records, components and objects in memory and turns them into YAML text.
 * Each type's Yaml() calls that of the parts it holds, so one call on a root object yields its
 * whole subtree. SceneFile, TemplateFile and AssetFile wrap such a tree with the version key and
 * pass it to Written for the final text.
 */
#include "support/SceneBuilder.h"

#include <charconv>

namespace build {

namespace {

// The shortest text that reads back as the same number.
template <class Number>
YAML::Node Shortest(Number number) {
    // Shortest form of a double needs at most 24 characters, so 32 always suffice. 0.1f becomes
    // "0.1", where widening it to double first would give a long tail of digits.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return YAML::Node(std::string(text, end));
}

template <class Items>
YAML::Node List(const Items& items) {
    YAML::Node list(YAML::NodeType::Sequence);
    // Stays true for an empty list, which is then written as []. One record or nested list among
    // the items turns it false and leaves the default style.
    bool plain = true;
    for (const Value& item : items) {
        YAML::Node node = item.Yaml();
        plain = plain && node.IsScalar();
        list.push_back(node);
    }
    // Short lists of plain values read best on one line, as content writes vectors.
    if (plain) list.SetStyle(YAML::EmitterStyle::Flow);
    return list;
}

std::string Written(const YAML::Node& document) {
    YAML::Emitter out;
    out << document;
    return std::string(out.c_str()) + "\n";
}

// The object's or component's own key first, then the rest in their order.
YAML::Node Keyed(const std::string& key, const std::string& value, const Map& rest) {
    // If rest holds the same key, the loop replaces the value but the key keeps its first place.
    YAML::Node node(YAML::NodeType::Map);
    node[key] = value;
    for (auto entry : rest.Yaml())
        node[entry.first] = entry.second;
    return node;
}

} // namespace

Value::Value(int number) : node(number) {}
Value::Value(float number) : node(Shortest(number)) {}
Value::Value(double number) : node(Shortest(number)) {}
Value::Value(bool flag) : node(flag) {}
// Without this overload a string literal would become a bool, since C++ prefers the built-in
// pointer conversion to constructing a std::string.
Value::Value(const char* text) : node(std::string(text)) {}
Value::Value(const std::string& text) : node(text) {}
Value::Value(platform::Vec2 vector) : node(List(std::vector<Value>{vector.x, vector.y})) {}
Value::Value(std::initializer_list<Value> items) : node(List(items)) {}
Value::Value(const std::vector<Value>& items) : node(List(items)) {}
Value::Value(const Map& record) : node(record.Yaml()) {}

// Copies of a YAML::Node share their data, so changing the returned node would change this value
// as well.
YAML::Node Value::Yaml() const {
    return node;
}

Map::Map(std::initializer_list<std::pair<std::string, Value>> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

// A replaced key keeps its position: setting a to 3 in {a: 1, b: 2} gives {a: 3, b: 2}.
Map& Map::Set(const std::string& key, const Value& value) {
    for (auto& entry : entries)
        if (entry.first == key) {
            entry.second = value;
            return *this;
        }
    entries.emplace_back(key, value);
    return *this;
}

YAML::Node Map::Yaml() const {
    YAML::Node map(YAML::NodeType::Map);
    for (const auto& [key, value] : entries)
        map[key] = value.Yaml();
    return map;
}

Component::Component(std::string type, Map fields)
    : type(std::move(type)), fields(std::move(fields)) {}

Component& Component::Set(const std::string& field, const Value& value) {
    fields.Set(field, value);
    return *this;
}

YAML::Node Component::Yaml() const {
    return Keyed("type", type, fields);
}

Object::Object(std::string name, Map keys) : name(std::move(name)), keys(std::move(keys)) {}

Object& Object::Set(const std::string& key, const Value& value) {
    keys.Set(key, value);
    return *this;
}

// Stores a copy, so later changes to the argument do not reach this object.
Object& Object::Add(const Component& component) {
    components.push_back(component);
    return *this;
}

Object& Object::Add(const Object& child) {
    children.push_back(child);
    return *this;
}

// The components and children keys come into being with the first push_back, so an object without
// any is written without them.
YAML::Node Object::Yaml() const {
    YAML::Node node = Keyed("name", name, keys);
    for (const Component& component : components)
        node["components"].push_back(component.Yaml());
    for (const Object& child : children)
        node["children"].push_back(child.Yaml());
    return node;
}

std::string SceneFile(const std::vector<Object>& objects) {
    YAML::Node document;
    document["version"] = 1;
    // Made a sequence up front so that a scene with no objects still has an objects key holding an
    // empty list.
    document["objects"] = YAML::Node(YAML::NodeType::Sequence);
    for (const Object& object : objects)
        document["objects"].push_back(object.Yaml());
    return Written(document);
}

std::string TemplateFile(const Object& root) {
    YAML::Node document;
    document["version"] = 1;
    document["template"] = root.Yaml();
    return Written(document);
}

std::string AssetFile(const Component& asset) {
    YAML::Node document;
    document["version"] = 1;
    document["asset"] = asset.Yaml();
    return Written(document);
}

} // namespace build
