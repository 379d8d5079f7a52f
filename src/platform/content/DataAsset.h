// Base of designer-edited records stored apart from scenes (recipes, item lists, channels).
#pragma once

#include "platform/content/Asset.h"

#include <optional>
#include <string>

namespace platform {

class DataAsset : public Asset {
public:
    // What the loaded fields get wrong together, though each is right on its own: the field
    // where the fault shows and what it is. Loading logs it and keeps the asset.
    struct Fault {
        std::string field;
        std::string message;
    };
    virtual std::optional<Fault> Check() const { return std::nullopt; }
};

} // namespace platform
