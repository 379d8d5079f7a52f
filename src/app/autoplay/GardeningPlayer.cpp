#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/Image.h"

#include <algorithm>

using platform::GameObject;

namespace {

constexpr const char* spots[] = {"Canvas/Garden/Spot1", "Canvas/Garden/Spot2",
                                 "Canvas/Garden/Spot3"};
constexpr const char* seeds = "Canvas/PopUps/PopUpSelectItem/AnimationHolder/Body/ListHolder/List";

const platform::Picture* PictureOf(const GameObject* object) {
    const auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
    return image ? image->picture.Get() : nullptr;
}

// The flowers the strip at the top asks for, in its order.
std::vector<const platform::Picture*> Wanted(Player& player) {
    std::vector<const platform::Picture*> wanted;
    for (int i = 0;
         GameObject* item = player.Find("Canvas/ToPlant/ItemToPlant_" + std::to_string(i)); ++i)
        wanted.push_back(PictureOf(item));
    return wanted;
}

// Picks the seed whose picture is the one wanted (any other, when the child gets it wrong),
// scrolling the list to bring it into view.
void PickSeed(Player& player, const platform::Picture* wanted, bool wrong) {
    GameObject& list = player.Need(seeds);
    for (int scroll = 0; scroll < 6; ++scroll) {
        platform::Rect view = player.WorldBounds(list);
        GameObject* content = list.Find("Content");
        for (int i = 0; content && i < content->childCount(); ++i) {
            GameObject* card = content->GetChild(i);
            if (!card->activeInHierarchy() ||
                (PictureOf(card->Find("ItemImage")) == wanted) == wrong)
                continue;
            platform::Rect bounds = player.WorldBounds(*card);
            platform::Vec2 centre = (bounds.min + bounds.max) * 0.5f;
            if (centre.y < view.min.y || centre.y > view.max.y) continue;
            player.Pause();
            return player.Tap(*card);
        }
        // Not in view: the list goes up under the finger, and down again after three tries.
        platform::Vec2 middle = player.ScreenOfWorld((view.min + view.max) * 0.5f);
        platform::Vec2 step{
            0, (scroll < 3 ? 1.0f : -1.0f) * 0.3f *
                   (player.ScreenOfWorld(view.max) - player.ScreenOfWorld(view.min)).y};
        player.Drag(middle - step * 0.5f, middle + step * 0.5f, 0.4);
        player.Wait(0.8);
    }
    throw PlayFailure("no seed in the list grows the flower asked for");
}

} // namespace

// Rakes the leaves off every spot, digs every hole, plants a seed of each flower the strip asks
// for (a wrong one, when this is the game to fail) and waters every sprout.
void PlayGardening(Player& player, Journey& journey) {
    player.Wait(1.5);
    bool wrong = journey.failing(1);
    double seconds = 4;
    for (const char* spot : spots) {
        player.Drag(player.ScreenPoint(player.Need("Canvas/Tools/Rake")),
                    player.ScreenPoint(player.Need(std::string(spot) + "/LeavesHolder/RubRight")),
                    seconds++);
    }
    player.Need("Canvas/Tools/Rake/Check", 2);
    seconds = 4;
    for (const char* spot : spots) {
        player.Drag(player.ScreenPoint(player.Need("Canvas/Tools/Shovel")),
                    player.ScreenPoint(player.Need(std::string(spot) + "/HoleHolder/DigRight")),
                    seconds++);
    }
    player.Need("Canvas/Tools/Shovel/Check", 2);
    std::vector<const platform::Picture*> wanted = Wanted(player);
    for (size_t i = 0; i < std::size(spots); ++i) {
        player.Pause();
        player.Tap(std::string(spots[i]) + "/HoleHolder");
        player.Wait(1);
        PickSeed(player, i < wanted.size() ? wanted[i] : nullptr, wrong || i >= wanted.size());
        player.Wait(1);
    }
    for (const char* spot : spots) {
        std::string can = std::string(spot) + "/WateringCanHolder/WateringCan";
        player.Need(can, 8);
        player.Need(std::string(spot) + "/FlowerHolder", 8);
        player.Drag(player.ScreenPoint(player.Need(can)),
                    player.ScreenPoint(player.Need(std::string(spot) + "/FlowerHolder/PourPoint")),
                    3);
    }
    player.Need("Canvas/ButtonNext", 10);
    player.Pause();
    player.Tap("Canvas/ButtonNext");
}
