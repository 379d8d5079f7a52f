/*
 * Checks how item buttons show their lock and how a watched video opens it, with ad services the
 * test drives by hand. Enter writes a list, loads a scene built by PickerScene and opens the hats.
 * AskForVideo taps a lock and accepts the offer, and WatchVideo then reports the video as
 * finished, which rewards the items waiting at that moment. Unlocking is stored in the preferences
 * under the button's name, so it survives a rebuilt scene within a test.
 */
#include "ads/FakeAdServices.h"
#include "dressup/PickerScene.h"

#include "ads/AdsManager.h"
#include "core/GamePrefs.h"
#include "dressup/ItemState.h"
#include "dressup/SelectCategoryButton.h"

#include "platform/ads/AdServices.h"
#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

constexpr const char* list = "Canvas/Categories/PopUpSelectItem_Hats/Content/";
constexpr const char* yes =
    "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes";

// Item buttons of the hats, with the ads facade on hand-driven services.
class Locks : public PickerScene {
protected:
    Locks() {
        auto firstService = std::make_unique<FakeFirstService>(engine->mainThread);
        auto secondService = std::make_unique<FakeSecondService>();
        // Ownership of the service moves to AdServices below, so the raw pointer is taken first;
        // through it the tests go on reading and driving the fake.
        second = secondService.get();
        second->ready = true;
        AdServices::Get().Use(std::move(firstService), std::move(secondService));
    }
    // The list has to be written before Load, because the picker names it as its data. No tabs are
    // built, so the category event is raised directly to open the hats.
    void Enter(const std::vector<Entry>& entries, bool withAds = true) {
        WriteList("Hats", entries);
        std::vector<build::Object> extra;
        if (withAds) extra.push_back(build::Object("Ads").Add(build::Component("AdsManager")));
        Load({{"Hats", "PopUpSelectItem_Hats"}}, false, extra);
        SelectCategoryButton::categorySelected.Invoke("Hats");
    }
    GameObject& Button(int index) {
        return At(list + std::string("Hats_") + std::to_string(index));
    }
    // Needs both the hidden image and the visible lock. A button showing both counts as not
    // locked, so a test that wants proof of an opened item also checks ItemImage.
    bool Locked(int index) {
        return !Button(index).Find("ItemImage")->activeSelf() &&
               Button(index).Find("LockedHolder")->activeSelf();
    }
    // A tap on the lock, then yes to the offered video.
    void AskForVideo(int index) {
        Click(*Button(index).Find("LockedHolder"));
        Click(yes);
    }
    void WatchVideo() { second->result(ShowResult::Finished); }
    // Counts matching lines since the test began, across scene changes, so that a test can tell
    // one unlock from two.
    int Logged(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine.lines)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    std::string LockState(int index) {
        auto* animator = Button(index)
                             .Find("LockedHolder/Locked_Video/AnimationHolder")
                             ->GetComponent<Animator>();
        return animator->GetCurrentAnimatorStateInfo(0).IsName("UnlockItem") ? "UnlockItem" : "";
    }

    FakeSecondService* second = nullptr;
};

TEST_F(Locks, EachLockKindGivesItsLookAndTheOthersLeaveTheTemplatesAlone) {
    // The template shows both the item and its lock, so a look left alone shows both.
    WriteButton(true, true, "Experience");
    struct Case {
        std::string lockedType;
        bool itemShown;
        bool lockShown;
    };
    // Normal hides the lock and Video hides the item, while the next three leave both visible as
    // in the template. The text "2" ends up looking like Normal. Positions matter: Experience is
    // the third entry and is therefore logged as Hats_2.
    const std::vector<Case> cases{
        {"Normal", true, false}, {"Video", false, true},   {"Experience", true, true},
        {"Reward", true, true},  {"Currency", true, true}, {"2", true, false},
    };
    std::vector<Entry> entries;
    for (const Case& c : cases)
        entries.push_back({"Pictures/Hat0", c.lockedType});
    Enter(entries);

    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        SCOPED_TRACE(cases[i].lockedType);
        EXPECT_EQ(Button(i).Find("ItemImage")->activeSelf(), cases[i].itemShown);
        EXPECT_EQ(Button(i).Find("LockedHolder")->activeSelf(), cases[i].lockShown);
    }
    EXPECT_TRUE(Button(1).Find("LockedHolder/Locked_Video")->activeSelf());
    EXPECT_GE(Logged("Experience Hats_2"), 1);
    EXPECT_GE(Logged("Reward"), 1);
    EXPECT_GE(Logged("Currency"), 1);
}

TEST_F(Locks, AWatchedVideoUnlocksForGoodUnderTheButtonsNameUntilTheKeyGoes) {
    Enter({{"Pictures/Hat0"}, {"Pictures/Hat1", "Video"}});
    ASSERT_TRUE(Locked(1));
    AskForVideo(1);
    EXPECT_TRUE(At("Canvas/PopUps/PopUpDialog").activeSelf());
    ASSERT_EQ(second->shown.size(), 1u);
    WatchVideo();
    // The log line, the stored key, the animation and the worn item all come with the reward
    // itself, before another frame is stepped.
    EXPECT_EQ(Logged("UnlockItemForVideo"), 1);
    EXPECT_TRUE(GamePrefs::ItemUnlocked("Hats_1"));
    EXPECT_EQ(LockState(1), "UnlockItem");
    ASSERT_EQ(picked.size(), 1u) << "the item goes on at once";
    EXPECT_EQ(picked[0].second, Resources::Load<Picture>("Pictures/Hat1"));
    EXPECT_TRUE(Button(1).Find("SelectedImage")->activeSelf());
    EXPECT_TRUE(Locked(1)) << "the lock's animation opens it";
    // Carries the unlock clip past its event at 0.5, which is what swaps the lock for the item.
    engine.Step(60);
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Button(1).Find("ItemImage")->activeSelf());
    EXPECT_EQ(Button(1).GetComponent<ItemState>()->stateOfItem, StateOfItemEnum::Normal);

    // The preferences still hold Hats_1, so the same Video entry comes up open without an
    // animation. Deleting the key shows that nothing else remembers the unlock.
    Enter({{"Pictures/Hat0"}, {"Pictures/Hat1", "Video"}});
    EXPECT_FALSE(Locked(1)) << "built again, the item shows at once";
    engine->prefs.DeleteKey("Hats_1");
    Enter({{"Pictures/Hat0"}, {"Pictures/Hat1", "Video"}});
    EXPECT_TRUE(Locked(1));
}

TEST_F(Locks, TwoTapsThenOneVideoUnlockTwiceAndLeaveNothingWaiting) {
    Enter({{"Pictures/Hat0", "Video"}});
    AskForVideo(0);
    AskForVideo(0);
    // Each accepted offer adds its own pending reward, so one finished video answers both and the
    // unlock runs twice. The listener count then shows that neither stays subscribed.
    EXPECT_EQ(Button(0).GetComponent<ItemState>()->pendingRewards(), 2);
    WatchVideo();
    EXPECT_EQ(Logged("UnlockItemForVideo"), 2);
    EXPECT_EQ(Button(0).GetComponent<ItemState>()->pendingRewards(), 0);
    EXPECT_EQ(AdsManager::OnVideoRewarded.ListenerCount(), 0);
}

TEST_F(Locks, OneVideoUnlocksEveryItemWaitingForOne) {
    Enter({{"Pictures/Hat0", "Video"}, {"Pictures/Hat1"}, {"Pictures/Hat2", "Video"}});
    AskForVideo(0);
    AskForVideo(2);
    WatchVideo();
    engine.Step(60);
    EXPECT_FALSE(Locked(0));
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(GamePrefs::ItemUnlocked("Hats_0"));
    EXPECT_TRUE(GamePrefs::ItemUnlocked("Hats_2"));
}

TEST_F(Locks, ALockDestroyedOrHiddenBeforeTheRewardIsNotCalledAndUnlocksNothing) {
    Enter({{"Pictures/Hat0", "Video"}});
    AskForVideo(0);
    // Replacing the scene destroys the lock while the video is still running; its subscription has
    // to go with it, or the reward would reach a destroyed object.
    engine.LoadScene("Elsewhere", build::SceneFile({build::Object("Nothing")}));
    engine.Step();
    WatchVideo();
    EXPECT_EQ(Logged("UnlockItemForVideo"), 0);
    EXPECT_FALSE(GamePrefs::ItemUnlocked("Hats_0"));
    EXPECT_EQ(AdsManager::OnVideoRewarded.ListenerCount(), 0);

    Enter({{"Pictures/Hat0", "Video"}});
    AskForVideo(0);
    // Choosing another category closes the hats without destroying them. The 30 frames let the
    // closing clip finish, after which the picker is inactive.
    SelectCategoryButton::categorySelected.Invoke("Wands");
    engine.Step(30);
    ASSERT_FALSE(At("Canvas/Categories/PopUpSelectItem_Hats").activeSelf());
    WatchVideo();
    EXPECT_EQ(Logged("UnlockItemForVideo"), 0);
    EXPECT_FALSE(GamePrefs::ItemUnlocked("Hats_0"));
}

TEST_F(Locks, WithoutTheAdsFacadeATappedLockSaysSoAndStaysLocked) {
    Enter({{"Pictures/Hat0", "Video"}}, false);
    // Clicks the lock alone, because without the facade no dialog is offered and there is nothing
    // to accept.
    Click(*Button(0).Find("LockedHolder"));
    EXPECT_EQ(Logged("No ads facade: Hats_0 stays locked"), 1);
    EXPECT_TRUE(Locked(0));
    EXPECT_EQ(Button(0).GetComponent<ItemState>()->pendingRewards(), 0);
}

TEST_F(Locks, ATappedButtonTakesTheMarkFromItsSiblingsAndOneWithoutAMarkShowsNone) {
    Enter({{"Pictures/Hat0"}, {"Pictures/Hat1"}, {"Pictures/Hat2"}});
    Object::Destroy(Button(2).Find("SelectedImage"));
    // The step lets the destruction take effect before the buttons are clicked.
    engine.Step();
    Click(Button(0));
    EXPECT_TRUE(Button(0).Find("SelectedImage")->activeSelf());
    Click(Button(2));
    // The mark leaves the first button even though the newly tapped one has none to show.
    EXPECT_FALSE(Button(0).Find("SelectedImage")->activeSelf());
    EXPECT_FALSE(Button(1).Find("SelectedImage")->activeSelf());
    EXPECT_EQ(picked.size(), 2u) << "the item is worn all the same";
}

} // namespace
