// What an ad load asks the first ad service for; the game always sends the default request.
#pragma once

namespace platform {

struct AdRequest {};

} // namespace platform
