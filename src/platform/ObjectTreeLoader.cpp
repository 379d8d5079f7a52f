/*
 * Turns a parsed YAML node into a tree of game objects, either from scratch or by copying a
 * template and overriding parts of the copy. Build works from the outside in: name and active
 * flag, then transform and rect, then components, then children by recursion. Values are read
 * through FieldCodec with one shared context. Bad content throws a ContentError carrying its line,
 * and the half-built tree is freed by its unique_ptr.
 */
#include "platform/ObjectTreeLoader.h"

#include "platform/Engine.h"
#include "platform/FieldCodec.h"
#include "platform/ObjectCopier.h"
#include "platform/Template.h"

namespace platform {

namespace {

// Rejects misspelt keys, which would otherwise go unnoticed because absent keys are simply
// skipped. Component entries do not come through here; their keys go to LoadFields.
void CheckKeys(const YAML::Node& node, std::initializer_list<std::string_view> allowed,
               std::string_view what) {
    if (!node.IsMap())
        throw ContentError(LoadContext::Line(node), "expected a map for " + std::string(what));
    for (auto entry : node) {
        const std::string& key = entry.first.Scalar();
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw ContentError(LoadContext::Line(entry.first),
                               "unknown key '" + key + "' in " + std::string(what));
    }
}

// An absent key leaves the value alone, so a default, or what a template copy brought along,
// survives.
template <class V>
void LoadIf(const YAML::Node& node, const char* key, V& value, LoadContext& context) {
    if (node[key]) FieldCodec<V>::Load(node[key], value, context);
}

} // namespace

std::unique_ptr<GameObject> ObjectTreeLoader::Build(const YAML::Node& node, int depth) {
    // A node exactly at maximumDepth still passes; one level more throws. Only nesting written in
    // the node counts, not the depth of a copied template.
    if (depth > maximumDepth)
        throw ContentError(LoadContext::Line(node),
                           "objects nested deeper than " + std::to_string(maximumDepth));
    CheckKeys(node, {"name", "active", "transform", "rect", "components", "children", "template"},
              "an object");
    std::unique_ptr<GameObject> object;
    bool fromTemplate = static_cast<bool>(node["template"]);
    if (fromTemplate) {
        const YAML::Node& path = node["template"];
        if (!path.IsScalar()) ThrowBadValue(path, "a template path");
        Asset* asset = context.LoadAsset(path.Scalar(), LoadContext::Line(path));
        auto* source = dynamic_cast<Template*>(asset);
        // The cast gives null both for an asset of another kind and for a null asset, so both end
        // in this error.
        if (!source)
            throw ContentError(LoadContext::Line(path),
                               "'" + path.Scalar() + "' is not a template");
        // The instance is a copy, so the overrides below leave the template itself unchanged.
        object = ObjectCopier::CopyTree(source->root());
    } else {
        object = std::make_unique<GameObject>();
    }
    if (node["name"]) {
        std::string name;
        FieldCodec<std::string>::Load(node["name"], name, context);
        object->SetName(name);
    } else if (!fromTemplate) {
        // Only a template instance may leave out its name.
        throw ContentError(LoadContext::Line(node), "an object needs a name");
    }
    if (node["active"]) {
        bool active = true;
        FieldCodec<bool>::Load(node["active"], active, context);
        object->SetActive(active);
    }
    if (node["transform"]) LoadTransform(*object, node["transform"]);
    if (node["rect"]) LoadRect(*object, node["rect"]);
    if (node["components"]) LoadComponents(*object, node["components"], fromTemplate);
    if (const YAML::Node& children = node["children"]) {
        if (!children.IsSequence()) ThrowBadValue(children, "a list of objects");
        // Listed children are adopted on top of those a template copy has; none are matched by
        // name or replaced.
        for (auto child : children)
            object->AdoptChild(Build(child, depth + 1));
    }
    return object;
}

void ObjectTreeLoader::LoadTransform(GameObject& object, const YAML::Node& node) {
    CheckKeys(node, {"position", "rotation", "scale"}, "a transform");
    LoadIf(node, "position", object.localPosition, context);
    LoadIf(node, "rotation", object.localRotation, context);
    LoadIf(node, "scale", object.localScale, context);
}

void ObjectTreeLoader::LoadRect(GameObject& object, const YAML::Node& node) {
    CheckKeys(node, {"anchorMin", "anchorMax", "pivot", "size", "pos"}, "a rect");
    RectTransform& rect = object.AddRect();
    LoadIf(node, "anchorMin", rect.anchorMin, context);
    LoadIf(node, "anchorMax", rect.anchorMax, context);
    LoadIf(node, "pivot", rect.pivot, context);
    LoadIf(node, "size", rect.sizeDelta, context);
    LoadIf(node, "pos", rect.anchoredPosition, context);
}

void ObjectTreeLoader::LoadComponents(GameObject& object, const YAML::Node& list,
                                      bool fromTemplate) {
    if (!list.IsSequence()) ThrowBadValue(list, "a list of components");
    const TypeRegistry& types = Engine::Current().types;
    for (auto entry : list) {
        if (!entry.IsMap() || !entry["type"] || !entry["type"].IsScalar())
            throw ContentError(LoadContext::Line(entry), "a component needs a type");
        const std::string& typeName = entry["type"].Scalar();
        const TypeDescriptor* type = types.Find(typeName);
        if (!type || !type->create || !type->findOn || type->name == "GameObject")
            throw ContentError(LoadContext::Line(entry["type"]),
                               "unknown component type '" + typeName + "'");
        // Stays null when a new component has to be made. Two entries of one type on a plain
        // object make two components; on a template instance both load into the first component of
        // that type, the second entry over the first.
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
            // The cast is unchecked and relies on the test above to let only component types
            // through.
            auto* component = static_cast<Component*>(made.release());
            object.AddComponent(std::unique_ptr<Component>(component));
            target = component;
        }
        // Set before each load, so that the context names the object whose fields are being read.
        context.holder = &object;
        type->LoadFields(type->fromObject(target), entry, context);
    }
}

} // namespace platform
