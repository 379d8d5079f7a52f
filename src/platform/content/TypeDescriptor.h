// What the engine knows of a type from data: its fields and its data-callable operations.
#pragma once

#include "platform/content/Argument.h"
#include "platform/content/BinaryReader.h"
#include "platform/content/BinaryWriter.h"
#include "platform/content/CopyContext.h"
#include "platform/content/LoadContext.h"
#include "platform/time/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

class Object;

struct FieldBinding {
    std::string name;
    // The instance pointers point to the described type itself.
    std::function<void(void* instance, const ContentNode& value, LoadContext& context)> load;
    std::function<void(const void* from, void* to, const CopyContext& context)> copy;
    std::function<void(const void* instance, BinaryWriter& out)> write;
    std::function<void(void* instance, BinaryReader& in)> read;
    // The field's C++ type, with a record's own fields: binary forms hold for one signature.
    std::string signature;
};

struct OperationBinding {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    // For asset arguments: whether an asset is of the expected type.
    std::function<bool(const Asset&)> acceptsAsset;
    // Returns the routine to start when the operation is one; an empty one otherwise.
    std::function<Routine(void* instance, const Argument& argument)> call;
    // Its text argument is the name of a scene, which loading checks.
    bool namesScene = false;
};

struct TypeDescriptor {
    std::string name;
    std::type_index type = typeid(void);
    // Components and data assets are made from data; plain records have no factory.
    std::function<std::unique_ptr<Object>()> create;
    // The first component of this type on an object, for calls bound in data.
    std::function<Object*(GameObject&)> findOn;
    // From a pointer to the engine base of an instance to a pointer to the described type.
    std::function<void*(Object*)> fromObject;
    std::vector<FieldBinding> fields;
    std::vector<OperationBinding> operations;
    // Object paths the type looks up below the scene's roots; the content checker checks them.
    std::vector<std::string> lookups;
    // Scenes the type loads by name; the content checker checks that they exist.
    std::vector<std::string> scenes;

    const FieldBinding* FindField(std::string_view field) const;
    const OperationBinding* FindOperation(std::string_view operation) const;
    void LoadFields(void* instance, const ContentNode& map, LoadContext& context,
                    std::string_view skipKey = "type") const;
    void CopyFields(const void* from, void* to, const CopyContext& context) const;
    void WriteFields(const void* instance, BinaryWriter& out) const;
    void ReadFields(void* instance, BinaryReader& in) const;
};

} // namespace platform
