// Copies object trees and data assets through the type registry.
#pragma once

#include "platform/content/Asset.h"
#include "platform/objects/GameObject.h"

#include <memory>
#include <string>

namespace platform {

class ObjectCopier {
public:
    // The copy belongs to no scene; references into the original tree point into the copy.
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original);
    // Null when the asset's type is not registered or has no factory.
    static std::unique_ptr<Asset> CopyAsset(const Asset& original);
};

} // namespace platform
