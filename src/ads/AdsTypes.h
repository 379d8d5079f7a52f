// Registers the ads facade for content.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterAdsTypes(platform::TypeRegistry& types);
