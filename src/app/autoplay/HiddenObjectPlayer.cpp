#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* scene = "07_HiddenObject";
constexpr const char* list = "Canvas/ListHolder/ListPanel/ItemsToFind/Viewport/Content";
constexpr const char* hidden = "Canvas/HiddenObjects";

const platform::Picture* PictureOf(const platform::GameObject* object) {
    const auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
    return image ? image->picture.Get() : nullptr;
}

// The hidden object on show that looks like the picture in the list.
platform::GameObject* FindLike(Player& player, const platform::Picture* picture) {
    platform::GameObject* all = player.Find(hidden);
    if (!all) return nullptr;
    for (const auto& object : all->children()) {
        platform::GameObject* image = object->Find("AnimationHolder/ItemImage");
        if (object->activeInHierarchy() && image && image->activeInHierarchy() &&
            PictureOf(image) == picture)
            return object.get();
    }
    return nullptr;
}

} // namespace

// Looks at the list, finds each object on it in the picture and taps it; the game goes back to
// the cauldron when the list is done (or when its time is up, which the failing game waits for).
void PlayHiddenObject(Player& player, Journey& journey) {
    player.Wait(1.5);
    if (journey.failing(0)) return;
    while (platform::SceneManager::ActiveSceneName() == scene) {
        platform::GameObject* next = nullptr;
        for (int i = 0; !next && player.Find(list) && i < player.Find(list)->childCount(); ++i) {
            platform::GameObject* slot = player.Find(list)->GetChild(i);
            platform::GameObject* check = slot->Find("CheckMark");
            if (slot->activeInHierarchy() && slot->Find("ItemImage") &&
                !(check && check->activeSelf()))
                next = slot;
        }
        if (!next) return;
        const platform::Picture* picture = PictureOf(next->Find("ItemImage"));
        platform::GameObject* found = FindLike(player, picture);
        if (!found)
            throw PlayFailure("nothing in the picture looks like the list's " + next->name());
        player.Pause();
        player.Tap(*found->Find("AnimationHolder/ItemImage"));
        std::string slot = next->path();
        player.WaitUntil(
            [&] {
                return platform::SceneManager::ActiveSceneName() != scene || !player.Find(slot) ||
                       player.Find(slot + "/CheckMark");
            },
            3, "the list to tick " + slot + " off");
    }
}
