// Builds object trees from the YAML of scenes and templates.
#pragma once

#include "platform/content/LoadContext.h"
#include "platform/objects/GameObject.h"

#include <memory>

namespace platform {

class ObjectTreeLoader {
public:
    // Deeper trees are refused: content this deep is a mistake, and recursion must stay bounded.
    static constexpr int maximumDepth = 200;

    explicit ObjectTreeLoader(LoadContext& context) : context(context) {}
    // The tree belongs to no scene; object references resolve in context.ResolveDeferred().
    std::unique_ptr<GameObject> Build(const ContentNode& node, int depth = 0);

private:
    void LoadTransform(GameObject& object, const ContentNode& node);
    void LoadRect(GameObject& object, const ContentNode& node);
    void LoadComponents(GameObject& object, const ContentNode& list, bool fromTemplate);

    LoadContext& context;
};

} // namespace platform
