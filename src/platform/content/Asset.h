// Base of everything loaded by resource path: data assets, templates, pictures, sounds.
#pragma once

#include "platform/objects/Object.h"

#include <string>

namespace platform {

class Asset : public Object {
public:
    const std::string& name() const { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }
    // The resource path it was loaded from; empty for copies made at run time.
    const std::string& resourcePath() const { return path; }
    void SetResourcePath(std::string value) { path = std::move(value); }

private:
    std::string assetName;
    std::string path;
};

} // namespace platform
