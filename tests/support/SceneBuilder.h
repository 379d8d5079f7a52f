// Content files for tests, made of objects, components and field values and written out through
// yaml-cpp, so that no test glues indented YAML together.
#pragma once

#include "platform/math/Vec2.h"

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace build {

class Map;

// A field's value: a number, true/false, a text (also an object or resource path), a vector, a
// list `{a, b}` or a record `Map{{"key", value}}`. A record needs the Map: braces alone make a
// list.
class Value {
public:
    Value(int number);
    Value(float number);
    Value(double number);
    Value(bool flag);
    Value(const char* text);
    Value(const std::string& text);
    Value(platform::Vec2 vector);
    Value(std::initializer_list<Value> items);
    Value(const std::vector<Value>& items);
    Value(const Map& record);

    YAML::Node Yaml() const;

private:
    YAML::Node node;
};

// Keys with their values, in the order first set.
class Map {
public:
    Map() = default;
    Map(std::initializer_list<std::pair<std::string, Value>> entries);
    // Replaces the key's value, or adds the key at the end.
    Map& Set(const std::string& key, const Value& value);

    YAML::Node Yaml() const;

private:
    std::vector<std::pair<std::string, Value>> entries;
};

// A component, or a data asset: its type and the fields that differ from their defaults.
class Component {
public:
    explicit Component(std::string type, Map fields = {});
    Component& Set(const std::string& field, const Value& value);

    YAML::Node Yaml() const;

private:
    std::string type;
    Map fields;
};

// An object: its name, keys such as `active`, `rect`, `transform` or `template`, its
// components and its children.
class Object {
public:
    explicit Object(std::string name, Map keys = {});
    Object& Set(const std::string& key, const Value& value);
    Object& Add(const Component& component);
    Object& Add(const Object& child);

    YAML::Node Yaml() const;

private:
    std::string name;
    Map keys;
    std::vector<Component> components;
    std::vector<Object> children;
};

// The text of content/scenes/<Name>.yaml holding these objects.
std::string SceneFile(const std::vector<Object>& objects);
// The text of a template's file below content/resources.
std::string TemplateFile(const Object& root);
// The text of a data asset's file below content/resources.
std::string AssetFile(const Component& asset);

} // namespace build
