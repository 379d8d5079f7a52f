// A sound asset: the file a mixer plays and what its header tells of it.
#pragma once

#include "platform/content/Asset.h"

#include <string>

namespace platform {

class AudioClip : public Asset {
public:
    // The file it was read from; a mixer backend decodes it, the silent one never does.
    std::string file;
    double length = 0; // seconds
    int channels = 0;
    int frequency = 0; // samples per second
};

} // namespace platform
