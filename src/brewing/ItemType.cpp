/*
 * Records the kind of a picked-up item and readies the cauldron's pour slot for it. The kind goes
 * into a static that PotionMakingManager reads when an action is counted, so the pick-up has to
 * come before the delivery. Unblock and memory-game items lend their own picture to the drop slot,
 * while hidden-object items choose a bottle by the digit ending their picture's name.
 */
#include "brewing/ItemType.h"

#include "brewing/PotionMakingManager.h"
#include "core/SceneLookup.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// The bottle a potion picture shows is the digit that ends its name; -1 when there is none.
int BottleIndex(const Picture& picture) {
    const std::string& name = picture.name();
    if (name.empty() || name.back() < '0' || name.back() > '9') return -1;
    // Only the last character counts, so "Potion12" gives 2.
    return name.back() - '0';
}

} // namespace

void ItemType::ItemPickedUp() {
    currentItemType = type;
    GameObject& target = SceneLookup::InScenes("Canvas/Gameplay/ItemDragTarget");
    Image* own = GetComponentInChildren<Image>(true);
    switch (type) {
    case MiniGamesEnum::Unblock:
    case MiniGamesEnum::MemoryGame:
        SceneLookup::Below<Image>(target, "DropItem/AnimationHolder/ItemSprite").picture =
            own ? own->picture.Get() : nullptr;
        break;
    case MiniGamesEnum::Gardening:
        break;
    case MiniGamesEnum::HiddenObject: {
        auto& level = SceneLookup::At<PotionMakingManager>("PotionMakingManager");
        Picture* picture = own ? own->picture.Get() : nullptr;
        int index = picture ? BottleIndex(*picture) : -1;
        if (index < 0 || index >= static_cast<int>(level.potionSprites.size()))
            Log::Error("No potion bottle for '" + (picture ? picture->resourcePath() : "") +
                       "': its name must end in a digit below " +
                       std::to_string(level.potionSprites.size()));
        // A bad index is passed on as well: SetPotionSprite then clears the slot, so an earlier
        // item's bottle is not poured again.
        level.SetPotionSprite(index);
        break;
    }
    default:
        Log::Info("Item type not handeled: " + MiniGameName(type));
        break;
    }
}

void ItemType::Describe(platform::TypeInfo& type) {
    type.Field("type", &ItemType::type);
    type.Operation("ItemPickedUp", &ItemType::ItemPickedUp);
    type.Lookup("Canvas/Gameplay/ItemDragTarget");
}
