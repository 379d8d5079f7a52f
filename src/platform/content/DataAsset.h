// Base of designer-edited records stored apart from scenes (recipes, item lists, channels).
#pragma once

#include "platform/content/Asset.h"

namespace platform {

class DataAsset : public Asset {};

} // namespace platform
