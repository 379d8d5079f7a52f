/*
 * Applies a type's field bindings to whole instances. Loading follows the keys found in the
 * content, while copying, writing and reading run through all bindings in list order. WriteFields
 * adds no names or count, so ReadFields needs the same list in the same order.
 */
#include "platform/content/TypeDescriptor.h"

namespace platform {

const FieldBinding* TypeDescriptor::FindField(std::string_view field) const {
    for (auto& binding : fields)
        if (binding.name == field) return &binding;
    return nullptr;
}

const OperationBinding* TypeDescriptor::FindOperation(std::string_view operation) const {
    for (auto& binding : operations)
        if (binding.name == operation) return &binding;
    return nullptr;
}

void TypeDescriptor::LoadFields(void* instance, const ContentNode& map, LoadContext& context,
                                std::string_view skipKey) const {
    // Fields without a key in the map are not touched and keep the value the instance already had.
    if (!map.IsMap()) throw ContentError(map.line(), "expected the fields of " + name);
    for (auto entry : map) {
        const std::string& key = entry.first.Scalar();
        // Skipped before the lookup, since the key that names the type would otherwise be reported
        // as an unknown field.
        if (key == skipKey) continue;
        const FieldBinding* field = FindField(key);
        if (!field)
            throw ContentError(entry.first.line(), "unknown field '" + key + "' in " + name);
        field->load(instance, entry.second, context);
    }
}

void TypeDescriptor::CopyFields(const void* from, void* to, const CopyContext& context) const {
    for (auto& field : fields)
        field.copy(from, to, context);
}

void TypeDescriptor::WriteFields(const void* instance, BinaryWriter& out) const {
    for (auto& field : fields)
        field.write(instance, out);
}

void TypeDescriptor::ReadFields(void* instance, BinaryReader& in) const {
    for (auto& field : fields)
        field.read(instance, in);
}

} // namespace platform
