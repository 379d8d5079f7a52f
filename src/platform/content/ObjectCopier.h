// Copies object trees and data assets through a type registry.
#pragma once

#include "platform/content/Asset.h"
#include "platform/objects/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class TypeRegistry;

class ObjectCopier {
public:
    // The copy belongs to no scene; references into the original tree point into the copy.
    static std::unique_ptr<GameObject> CopyTree(const TypeRegistry& types,
                                                const GameObject& original);
    // Copies several trees at once, so references from one tree into another follow the copies.
    static std::vector<std::unique_ptr<GameObject>>
    CopyTrees(const TypeRegistry& types, const std::vector<std::unique_ptr<GameObject>>& originals);
    // Null when the asset's type is not registered or has no factory.
    static std::unique_ptr<Asset> CopyAsset(const TypeRegistry& types, const Asset& original);
};

} // namespace platform
