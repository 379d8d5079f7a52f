/*
 * Turns one map of content into an object, with a recursive call for each child. An object starts
 * either empty or as a copy of a template's tree, and the keys that are present are then laid over
 * it, so a template instance states only what differs. Keys outside the fixed lists throw with
 * their line. References between objects are not settled here: the fields queue them in the
 * LoadContext, which must resolve them after the tree is complete.
 */
#include "platform/content/ObjectTreeLoader.h"

#include "platform/Engine.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/ObjectCopier.h"
#include "platform/content/Template.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// One pass over a map: each key's value, or an error for a key not allowed.
template <size_t N>
std::array<ContentNode, N> Entries(const ContentNode& node,
                                   const std::array<std::string_view, N>& keys,
                                   std::string_view what) {
    if (!node.IsMap()) throw ContentError(node.line(), "expected a map for " + std::string(what));
    // Values stand in the order of the keys: "scale" is at index 2 of a transform's keys, so its
    // value goes to values[2]. A key that is absent leaves an empty node, which callers test as
    // false.
    std::array<ContentNode, N> values;
    for (auto entry : node) {
        const std::string& key = entry.first.Scalar();
        auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end())
            throw ContentError(entry.first.line(),
                               "unknown key '" + key + "' in " + std::string(what));
        values[found - keys.begin()] = entry.second;
    }
    return values;
}

// An absent value leaves the target as it is, which keeps the template's value in an instance and
// the default in a new object.
template <class V>
void LoadIf(const ContentNode& value, V& target, LoadContext& context) {
    if (value) FieldCodec<V>::Load(value, target, context);
}

} // namespace

std::unique_ptr<GameObject> ObjectTreeLoader::Build(const ContentNode& node, int depth) {
    // The outermost object has depth 0, so depth 200 still loads and 201 throws.
    if (depth > maximumDepth)
        throw ContentError(node.line(),
                           "objects nested deeper than " + std::to_string(maximumDepth));
    static constexpr std::array<std::string_view, 7> keys = {
        "name", "active", "transform", "rect", "components", "children", "template"};
    // The names bind by position and must keep the order of the keys above; swapping two would
    // load one key's value as another's without an error.
    auto [name, active, transform, rect, components, children, path] =
        Entries(node, keys, "an object");
    std::unique_ptr<GameObject> object;
    if (path) {
        if (!path.IsScalar()) ThrowBadValue(path, "a template path");
        Asset* asset = context.LoadAsset(path.Scalar(), path.line());
        auto* source = dynamic_cast<Template*>(asset);
        if (!source) throw ContentError(path.line(), "'" + path.Scalar() + "' is not a template");
        // The instance gets a tree of its own, so the overrides below do not touch the loaded
        // template, which other instances copy too.
        object = ObjectCopier::CopyTree(context.engine.types, source->root());
    } else {
        object = std::make_unique<GameObject>();
    }
    if (name) {
        std::string text;
        FieldCodec<std::string>::Load(name, text, context);
        object->SetName(text);
    } else if (!path) {
        // Only an object without a template must be named, as an instance already carries the name
        // of the template's root.
        throw ContentError(node.line(), "an object needs a name");
    }
    if (active) {
        bool on = true;
        FieldCodec<bool>::Load(active, on, context);
        object->SetActive(on);
    }
    if (transform) LoadTransform(*object, transform);
    if (rect) LoadRect(*object, rect);
    if (components) LoadComponents(*object, components, static_cast<bool>(path));
    if (children) {
        if (!children.IsSequence()) ThrowBadValue(children, "a list of objects");
        // For a template instance these children are added to those the copy brought along; they
        // do not replace them or override their fields.
        for (auto child : children)
            object->AdoptChild(Build(child, depth + 1));
    }
    return object;
}

void ObjectTreeLoader::LoadTransform(GameObject& object, const ContentNode& node) {
    static constexpr std::array<std::string_view, 3> keys = {"position", "rotation", "scale"};
    auto [position, rotation, scale] = Entries(node, keys, "a transform");
    LoadIf(position, object.localPosition, context);
    LoadIf(rotation, object.localRotation, context);
    LoadIf(scale, object.localScale, context);
}

void ObjectTreeLoader::LoadRect(GameObject& object, const ContentNode& node) {
    static constexpr std::array<std::string_view, 5> keys = {"anchorMin", "anchorMax", "pivot",
                                                             "size", "pos"};
    auto [anchorMin, anchorMax, pivot, size, pos] = Entries(node, keys, "a rect");
    RectTransform& rect = object.AddRect();
    // Far beyond any screen a value is a slip of the keyboard, and it would overflow the layout.
    constexpr float largest = 100000;
    // The check follows the load and looks at size without sign, so -100000 and 100000 themselves
    // pass and 100001 throws. Values that are not given are not checked.
    auto load = [&](const ContentNode& value, Vec2& target) {
        if (!value) return;
        FieldCodec<Vec2>::Load(value, target, context);
        if (std::abs(target.x) > largest || std::abs(target.y) > largest)
            throw ContentError(value.line(), "a rect's values must lie within -100000 and 100000");
    };
    load(anchorMin, rect.anchorMin);
    load(anchorMax, rect.anchorMax);
    load(pivot, rect.pivot);
    load(size, rect.sizeDelta);
    load(pos, rect.anchoredPosition);
}

void ObjectTreeLoader::LoadComponents(GameObject& object, const ContentNode& list,
                                      bool fromTemplate) {
    if (!list.IsSequence()) ThrowBadValue(list, "a list of components");
    const TypeRegistry& types = context.engine.types;
    for (auto entry : list) {
        ContentNode typeName = entry["type"];
        if (!typeName || !typeName.IsScalar())
            throw ContentError(entry.line(), "a component needs a type");
        const TypeDescriptor* type = types.Find(typeName.Scalar());
        // The factory's result is cast to Component unchecked further down, so types that cannot
        // sit on an object are refused here. GameObject is named because it is a type of its own
        // but no component.
        if (!type || !type->create || !type->findOn || type->name == "GameObject")
            throw ContentError(typeName.line(),
                               "unknown component type '" + typeName.Scalar() + "'");
        Object* target = nullptr;
        // A template instance overrides the fields of the component it already has.
        if (fromTemplate)
            for (auto& component : object.components())
                if (types.Find(*component) == type) {
                    target = component.get();
                    break;
                }
        if (!target) {
            std::unique_ptr<Object> made = type->create();
            auto* component = static_cast<Component*>(made.release());
            // Added before its fields load: the object then owns it if a field throws, and it is
            // in its final place when references are queued.
            object.AddComponent(std::unique_ptr<Component>(component));
            target = component;
        }
        // Must be set before the fields load, because references and calls among them copy the
        // holder when they are queued and later resolve relative to its tree.
        context.holder = &object;
        type->LoadFields(type->fromObject(target), entry, context);
    }
}

} // namespace platform
