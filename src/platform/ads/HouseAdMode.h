// How the stand-in ad services behave, chosen for a run (`--ads`):
//   ready  both services fill; the second serves the videos
//   none   nothing ever fills
//   fail   loads fail with an error and the second service's videos fail to show
//   skip   the second service sits out, so the first serves the videos
//   slow   as ready, but every load takes 5 seconds
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class HouseAdMode { Ready, None, Fail, Skip, Slow };

inline std::optional<HouseAdMode> ParseHouseAdMode(std::string_view text) {
    if (text == "ready") return HouseAdMode::Ready;
    if (text == "none") return HouseAdMode::None;
    if (text == "fail") return HouseAdMode::Fail;
    if (text == "skip") return HouseAdMode::Skip;
    if (text == "slow") return HouseAdMode::Slow;
    return std::nullopt;
}

} // namespace platform
