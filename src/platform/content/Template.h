// A stored object tree that code and content copy into scenes.
#pragma once

#include "platform/content/Asset.h"
#include "platform/objects/GameObject.h"

#include <memory>

namespace platform {

class Template : public Asset {
public:
    explicit Template(std::unique_ptr<GameObject> root) : tree(std::move(root)) {}
    // Belongs to no scene, so it is never active and its behaviours never run.
    GameObject& root() const { return *tree; }

private:
    std::unique_ptr<GameObject> tree;
};

} // namespace platform
