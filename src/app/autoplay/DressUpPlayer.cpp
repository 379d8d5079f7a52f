/*
 * Dresses the character by picking a random item from each category, then moves on. For each one
 * PlayDressUp opens the tab, lets ItemsInView list what can be tapped, and taps one of them.
 */
#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include "platform/objects/GameObject.h"

#include <random>

using platform::GameObject;

namespace {

// Each name completes both the tab's path and the picker's, so it must match the scene's objects.
constexpr const char* categories[] = {"Hats", "Wands", "Shoes", "Capes"};

// The unlocked items in view in the open picker.
std::vector<GameObject*> ItemsInView(Player& player, GameObject& picker) {
    std::vector<GameObject*> items;
    GameObject* scroll =
        picker.Find("AnimationHolder/Body/ContentHolder/ContentBg/ContentScrollHolder");
    GameObject* content = scroll ? scroll->Find("Content") : nullptr;
    // A picker without the expected content gives an empty list, which PlayDressUp reports as a
    // failure.
    if (!content) return items;
    platform::Rect view = player.WorldBounds(*scroll);
    for (int i = 0; i < content->childCount(); ++i) {
        GameObject* item = content->GetChild(i);
        GameObject* lock = item->Find("LockedHolder");
        if (!item->activeInHierarchy() || (lock && lock->activeSelf())) continue;
        platform::Rect bounds = player.WorldBounds(*item);
        // The item must lie wholly within the view's height: in a view from 100 to 500, one from
        // 450 to 550 is left out.
        if (bounds.min.y >= view.min.y && bounds.max.y <= view.max.y) items.push_back(item);
    }
    return items;
}

} // namespace

// One item of each category: the tab, then an item in view that needs no video.
void PlayDressUp(Player& player, Journey&) {
    player.Wait(1.5);
    for (const char* category : categories) {
        player.Pause();
        player.Tap(std::string("Canvas/Gameplay/Tabs/") + category);
        GameObject& picker =
            player.Need(std::string("Canvas/Gameplay/Categories/PopUpSelectItem_") + category);
        player.Wait(0.8);
        std::vector<GameObject*> items = ItemsInView(player, picker);
        if (items.empty())
            throw PlayFailure(std::string("no item to put on among the ") + category);
        player.Pause();
        // The upper bound is inclusive, hence the minus one; the check for an empty list above
        // keeps it from wrapping round.
        player.Tap(
            *items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(player.random())]);
    }
    player.Pause();
    player.Tap("Canvas/ButtonNext");
}
