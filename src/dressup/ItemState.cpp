/*
 * Shows an item button as open or as locked behind a video, and turns a watched video into an
 * unlock. StateOfItem stores the lock kind and has UpdateState draw it. A tap on the lock leads to
 * WatchVideoForItem, which listens to the shared reward event; the reward leads to
 * UnlockItemForVideo, which saves the unlock and then clicks the button itself. The object's name
 * is the key in the store, so it must be final before the state is drawn.
 */
#include "dressup/ItemState.h"

#include "ads/AdsManager.h"
#include "core/GamePrefs.h"
#include "core/SceneLookup.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"
#include "platform/input/EventSystem.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* itemImage = "ItemImage";
constexpr const char* lockedHolder = "LockedHolder";
constexpr const char* lockedVideo = "LockedHolder/Locked_Video";
constexpr const char* selectedMark = "SelectedImage";

} // namespace

void ItemState::Awake() {
    selectedImage = gameObject()->Find(selectedMark);
    itemButton = gameObject()->GetComponent<platform::Button>();
    if (itemButton)
        itemButton->onClick.AddListener(*this, [this] {
            // The name comes from the event system's selection and not from this object, so
            // whoever invokes the click from code has to select the button first.
            platform::EventSystem* events = platform::EventSystem::current();
            if (platform::GameObject* tapped =
                    events ? events->currentSelectedGameObject() : nullptr)
                ItemSelected(tapped->name());
        });
    UpdateState(stateOfItem);
}

// Draws a kind without storing it; StateOfItem does both. Experience, Reward and Currency are only
// logged and leave the button looking as it did.
void ItemState::UpdateState(StateOfItemEnum newState) {
    platform::GameObject& self = *gameObject();
    switch (newState) {
    case StateOfItemEnum::Experience:
        platform::Log::Info("Experience " + self.name());
        return;
    case StateOfItemEnum::Reward:
        platform::Log::Info("Reward");
        return;
    case StateOfItemEnum::Currency:
        platform::Log::Info("Currency");
        return;
    case StateOfItemEnum::Video:
        if (!GamePrefs::ItemUnlocked(self.name())) {
            SceneLookup::Child(self, itemImage).SetActive(false);
            SceneLookup::Child(self, lockedHolder).SetActive(true);
            platform::SceneEvent& click = LockButton().onClick;
            // The state can be drawn more than once for the same button. Clearing first keeps one
            // tap on the lock from asking for several videos.
            click.RemoveAllListeners();
            watchListener = click.AddListener(*this, [this] { WatchVideoForItem(); });
            SceneLookup::Child(self, lockedVideo).SetActive(true);
            return;
        }
        // A video item already unlocked in the store goes on to the open look below, like a normal
        // one.
        break;
    default:
        break;
    }
    SceneLookup::Child(self, itemImage).SetActive(true);
    SceneLookup::Child(self, lockedHolder).SetActive(false);
}

void ItemState::StateOfItem(StateOfItemEnum value) {
    stateOfItem = value;
    UpdateState(value);
}

// Clears the mark on all siblings, this one included, and then sets its own only if the name is
// its own. After "Hats_2" is tapped, a call on that button leaves it as the one marked; a call
// with another name on it only clears.
void ItemState::ItemSelected(const std::string& itemName) {
    if (platform::GameObject* parent = gameObject()->parent())
        for (const auto& sibling : parent->children())
            if (platform::GameObject* mark = sibling->Find(selectedMark)) mark->SetActive(false);
    if (selectedImage && itemName == gameObject()->name()) selectedImage->SetActive(true);
}

void ItemState::WatchVideoForItem() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        // Without the facade no reward can come; the item stays locked.
        platform::Log::Warning("No ads facade: " + gameObject()->name() + " stays locked");
        return;
    }
    // The offer shows the item itself: the child sees what the video gives.
    auto* shown = SceneLookup::Child(*gameObject(), itemImage).GetComponent<platform::Image>();
    // An item without an image component still makes the offer, with an empty picture.
    ads->IsVideoRewardAvailable(shown ? shown->picture : platform::Ref<platform::Picture>{});
    rewardListeners.push_back(
        AdsManager::OnVideoRewarded.AddListener(*this, [this] { UnlockItemForVideo(); }));
}

void ItemState::UnlockItemForVideo() {
    platform::Log::Info("UnlockItemForVideo");
    // This is also a registered operation and may be called with no reward awaited, so the queue
    // can be empty.
    if (!rewardListeners.empty()) {
        AdsManager::OnVideoRewarded.RemoveListener(rewardListeners.front());
        rewardListeners.pop_front();
    }
    SceneLookup::FirstBelow<platform::Animator>(*gameObject(), lockedVideo).Play("UnlockItem");
    // Stored under the same name that UpdateState asks for, so the next time the button is drawn
    // it comes up open.
    GamePrefs::SaveItemUnlocked(gameObject()->name());
    // The child waited through a video for this item: it goes on at once, as a tap would put it.
    if (!itemButton) return;
    // The click listeners here and in PopUpSelectItem read the selected object. Without this line
    // the click would count for whatever was selected last, or for nothing.
    if (platform::EventSystem* events = platform::EventSystem::current())
        events->SetSelectedGameObject(gameObject());
    itemButton->onClick.Invoke();
}

void ItemState::StopAwaitingRewards() {
    for (platform::ListenerId id : rewardListeners)
        AdsManager::OnVideoRewarded.RemoveListener(id);
    // Emptied so that a second call, as when OnDestroy follows OnDisable, finds nothing left to
    // remove.
    rewardListeners.clear();
}

// A hidden picker awaits no reward: a video watched later unlocks nothing behind the player's
// back.
void ItemState::OnDisable() {
    StopAwaitingRewards();
}

void ItemState::OnDestroy() {
    if (stateOfItem != StateOfItemEnum::Video) return;
    StopAwaitingRewards();
    // The holder or its button may be missing during teardown, so each is tested here instead of
    // being required through LockButton.
    if (platform::GameObject* holder = gameObject()->Find(lockedHolder))
        if (auto* button = holder->GetComponent<platform::Button>())
            button->onClick.RemoveListener(watchListener);
}

platform::Button& ItemState::LockButton() const {
    return SceneLookup::Below<platform::Button>(*gameObject(), lockedHolder);
}

void ItemState::Describe(platform::TypeInfo& type) {
    type.Field("stateOfItem", &ItemState::stateOfItem);
    type.Field("ExpLevelToUnlock", &ItemState::ExpLevelToUnlock);
    type.Field("Cost", &ItemState::Cost);
    type.Field("VideoID", &ItemState::VideoID);
    type.Field("RewardDay", &ItemState::RewardDay);
    type.Operation("UpdateState", &ItemState::UpdateState);
    type.Operation("StateOfItem", &ItemState::StateOfItem);
    type.Operation("ItemSelected", &ItemState::ItemSelected);
    type.Operation("WatchVideoForItem", &ItemState::WatchVideoForItem);
    type.Operation("UnlockItemForVideo", &ItemState::UnlockItemForVideo);
    type.Operation("UnlockItemForExperience", &ItemState::UnlockItemForExperience);
    type.Operation("UnlockItemForReward", &ItemState::UnlockItemForReward);
    type.Operation("UnlockItemForCurrency", &ItemState::UnlockItemForCurrency);
}
