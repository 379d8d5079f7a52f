// The second ad service: rewarded videos by placement, set up with a game id. The result of a
// shown video reaches its callback on the main thread.
#pragma once

#include "platform/objects/Object.h"

#include <functional>
#include <string>

namespace platform {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class SecondAdService {
public:
    virtual ~SecondAdService() = default;

    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // The callback goes with its owner.
    virtual void Show(const std::string& placementId, const Object& owner,
                      std::function<void(ShowResult)> result) = 0;
};

} // namespace platform
