#include "core/GameStatics.h"

#include <utility>
#include <vector>

namespace {

// Made on first use, so statics that start before it in another file still find it.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void GameStatics::Reset() {
    for (auto& reset : Resets())
        reset();
}

void GameStatics::Join(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}
