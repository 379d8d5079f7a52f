// An item button's lock: the look of its lock kind, the unlock by a watched video (kept in the
// store under the object's name), and the selection mark among its siblings.
#pragma once

#include "core/ItemLock.h"
#include "dressup/StateOfItemEnum.h"

#include "platform/content/SceneEvent.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <deque>
#include <string>

namespace platform {
class Button;
}

class ItemState : public platform::Behaviour, public ItemLock {
public:
    StateOfItemEnum stateOfItem = StateOfItemEnum::Normal;
    // Carried for the kinds whose unlock rules are still to come; nothing reads them.
    int ExpLevelToUnlock = 0;
    int Cost = 0;
    std::string VideoID;
    int RewardDay = 0;
    platform::Ref<platform::GameObject> selectedImage;
    platform::Ref<platform::Button> itemButton;

    void UpdateState(StateOfItemEnum newState);
    void StateOfItem(StateOfItemEnum value) override;
    void ItemSelected(const std::string& itemName);
    void WatchVideoForItem();
    void UnlockItemForVideo();
    void UnlockItemForExperience() {}
    void UnlockItemForReward() {}
    void UnlockItemForCurrency() {}

    // Rewards still awaited: one per tap on the lock.
    int pendingRewards() const { return static_cast<int>(rewardListeners.size()); }

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Button& LockButton() const;
    void StopAwaitingRewards();

    // Oldest first: each reward call ends the oldest, which is its own.
    std::deque<platform::ListenerId> rewardListeners;
    platform::ListenerId watchListener = 0;
};
