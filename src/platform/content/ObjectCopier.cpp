/*
 * Copies in two passes. The first builds the objects and empty components and records in a
 * CopyContext which copy stands for which original; the second copies the component fields with
 * that record at hand. Fields must wait for the first pass to end, because a reference may point
 * to an object or component that comes later in the tree. Data assets go the same way with a
 * single entry in the record.
 */
#include "platform/content/ObjectCopier.h"

#include "platform/content/TypeRegistry.h"
#include "platform/objects/Component.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

// One component whose fields wait for the second pass. The pointers own nothing, so both trees
// must stay alive until then.
struct PendingFields {
    const TypeDescriptor* type;
    const Object* from;
    Object* to;
};

std::unique_ptr<GameObject> CopyStructure(const TypeRegistry& types, const GameObject& original,
                                          CopyContext& context,
                                          std::vector<PendingFields>& pending) {
    auto copy = std::make_unique<GameObject>(original.name());
    context.Map(&original, copy.get());
    copy->SetActive(original.activeSelf());
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    if (original.rect()) copy->AddRect() = *original.rect();
    for (auto& component : original.components()) {
        const TypeDescriptor* type = types.Find(*component);
        // A component that cannot be made is logged and left out; the rest of the tree is still
        // copied.
        if (!type || !type->create) {
            Log::Error("Cannot copy " + types.NameOf(*component) + " of " + original.path() +
                       ": the type is not registered");
            continue;
        }
        std::unique_ptr<Object> made = type->create();
        // The type was found from a live component, so what its factory makes is taken to be a
        // Component without a check.
        auto* made_component = static_cast<Component*>(made.release());
        copy->AddComponent(std::unique_ptr<Component>(made_component));
        context.Map(component.get(), made_component);
        pending.push_back({type, component.get(), made_component});
    }
    // Children share the context and the pending list, so the caller ends up with one list for the
    // whole tree.
    for (auto& child : original.children())
        copy->AdoptChild(CopyStructure(types, *child, context, pending));
    return copy;
}

void CopyPendingFields(const std::vector<PendingFields>& pending, const CopyContext& context) {
    // The const_cast is there because fromObject takes a non-const pointer; the source is handed
    // over as the side to copy from.
    for (auto& fields : pending)
        fields.type->CopyFields(fields.type->fromObject(const_cast<Object*>(fields.from)),
                                fields.type->fromObject(fields.to), context);
}

} // namespace

std::unique_ptr<GameObject> ObjectCopier::CopyTree(const TypeRegistry& types,
                                                   const GameObject& original) {
    CopyContext context;
    std::vector<PendingFields> pending;
    auto copy = CopyStructure(types, original, context, pending);
    CopyPendingFields(pending, context);
    return copy;
}

std::vector<std::unique_ptr<GameObject>>
ObjectCopier::CopyTrees(const TypeRegistry& types,
                        const std::vector<std::unique_ptr<GameObject>>& originals) {
    // One context and one list serve all the trees; with one for each, a reference from one tree
    // into another could not be matched to its copy.
    CopyContext context;
    std::vector<PendingFields> pending;
    std::vector<std::unique_ptr<GameObject>> copies;
    copies.reserve(originals.size());
    for (auto& original : originals)
        copies.push_back(CopyStructure(types, *original, context, pending));
    CopyPendingFields(pending, context);
    return copies;
}

std::unique_ptr<Asset> ObjectCopier::CopyAsset(const TypeRegistry& types, const Asset& original) {
    const TypeDescriptor* type = types.Find(original);
    if (!type || !type->create) return nullptr;
    std::unique_ptr<Object> made = type->create();
    // A registered type need not be an asset. Until the cast succeeds `made` keeps ownership, so
    // an object of another kind is freed on the early return.
    auto* asset = dynamic_cast<Asset*>(made.get());
    if (!asset) return nullptr;
    made.release();
    std::unique_ptr<Asset> copy(asset);
    CopyContext context;
    // Recorded before the fields are copied, so that an asset that refers to itself can point to
    // its copy.
    context.Map(&original, copy.get());
    type->CopyFields(type->fromObject(const_cast<Asset*>(&original)), type->fromObject(copy.get()),
                     context);
    copy->SetName(original.name());
    return copy;
}

} // namespace platform
