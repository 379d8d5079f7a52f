#include "app/autoplay/Autoplay.h"

#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include "platform/Engine.h"

#include <algorithm>
#include <numeric>

namespace {

// The longest a scene may take to move on: a mini-game left to run out of time takes longest, the
// unblock game with three boards of two minutes each and the loss shown after each.
constexpr double sceneSeconds = 420;

} // namespace

Autoplay::Autoplay(platform::Engine& engine, std::uint64_t seed, std::optional<int> failGame,
                   std::ostream& messages)
    : engine(engine), seed(seed), failGame(failGame), messages(messages) {}

int Autoplay::Run(const std::function<void()>& frame) {
    Player player(engine, seed, frame);
    Journey journey;
    journey.failGame = failGame;
    journey.gameOrder.resize(4);
    std::iota(journey.gameOrder.begin(), journey.gameOrder.end(), 0);
    // Shuffles the game numbers 0 to 3 with the player's own generator, so the seed decides the
    // order too.
    std::shuffle(journey.gameOrder.begin(), journey.gameOrder.end(), player.random());
    std::string scene;
    try {
        while (!journey.done) {
            scene = platform::SceneManager::ActiveSceneName();
            // A scene without a player gets no input and is only waited out.
            if (ScenePlayer play = PlayerFor(scene)) play(player, journey);
            if (!journey.done) player.WaitToLeave(scene, sceneSeconds);
        }
    } catch (const PlayFailure& failure) {
        messages << "autoplay: " << failure.what() << " (in " << scene << ", at "
                 << static_cast<int>(player.seconds()) << " s of play, after " << journey.brews
                 << " brews)\n";
        return failed;
    }
    messages << "autoplay: " << journey.brews << " brews, the collection seen, quit at "
             << static_cast<int>(player.seconds()) << " s of play\n";
    return 0;
}
