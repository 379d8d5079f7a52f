/*
 * Plays the dress-up scene by tapping tabs and items, then checks the pictures on the character's
 * slots and the outfit recorded in GlobalVariables. Most tests choose a character first and then
 * call Enter, because the scene builds her as it loads. An item is reached by opening its
 * category's tab, scrolling its list until the item is in view and tapping it. The record outlives
 * a scene change, so some tests load the potion scene afterwards and look for the same outfit
 * there. One test skips the pickers and raises the dress-up channel directly.
 */
#include "ads/AdsManager.h"
#include "audio/SoundRig.h"
#include "support/GameTest.h"

#include "core/DressUpEvent.h"
#include "core/EventChannelListener.h"
#include "core/GlobalVariables.h"
#include "core/Menu.h"
#include "dressup/CapeDataStructure.h"

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

constexpr const char* holder = "Canvas/Gameplay/CharacterHolder/";
// Ends in an underscore so that a category name completes it; list is then appended with its own
// leading slash, and an item's name such as Hats_3 comes last.
constexpr const char* pickers = "Canvas/Gameplay/Categories/PopUpSelectItem_";
constexpr const char* list =
    "/AnimationHolder/Body/ContentHolder/ContentBg/ContentScrollHolder/Content/";

// From here on the plain name Picture means this function, so the type has to be written
// platform::Picture, as Worn does. The tests compare the returned pointers, which relies on two
// loads of one path giving the same object.
Picture* Picture(const std::string& path) {
    return Resources::Load<platform::Picture>(path);
}

// The game's own dress-up scene, played through the pointer.
class DressUp : public GameTest {
protected:
    DressUp() : GameTest(MOONBREW_CONTENT_DIR) {}

    // Called again with another scene name, this moves the test on while the global record stays
    // as it is. A failed load ends Enter itself, not the test that called it.
    void Enter(const std::string& scene = "04_DressUp") {
        ASSERT_TRUE(engine->scenes.LoadNow(scene));
        // Until the transition screen has uncovered the scene.
        engine.Step(60);
    }
    GameObject& At(const std::string& path) {
        GameObject* found = GameObject::FindInScenes(path, true);
        // Records the missing path before the reference is formed, so that the output names the
        // object that was not found.
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Vec2 OnScreen(const std::string& path) { return engine.OnScreen(At(path)); }
    // Drags the list up, a bit at a time, until the item lies inside its viewport.
    void ScrollTo(const std::string& category, const std::string& item) {
        const std::string viewport = pickers + category + list;
        // Cutting "/Content/" off the end leaves the path of ContentScrollHolder, the parent that
        // stays in place while Content moves inside it.
        const std::string view =
            viewport.substr(0, viewport.size() - std::string("/Content/").size());
        // Screen y grows upward, so an item is too low while it lies more than 150 below the
        // middle of the view. With the view at 500 and the item at 250, one drag of 200 brings it
        // to about 450 and the loop stops. It scrolls in one direction, and gives up after ten
        // drags without reporting a failure.
        for (int tries = 0; tries < 10 && OnScreen(item).y < OnScreen(view).y - 150; ++tries) {
            Vec2 start = OnScreen(view);
            engine->input().PointerDown(start);
            engine.Step();
            for (int i = 1; i <= 20; ++i) {
                engine->input().PointerMove(start + Vec2{0, 10.0f * i});
                engine.Step();
            }
            // Holding the pointer still before letting go keeps the list from gliding on; the
            // frames after the release let it settle before its position is read again.
            engine.Step(10);
            engine->input().PointerUp(start + Vec2{0, 200});
            engine.Step(60);
        }
    }
    void Tap(const std::string& path) {
        engine.Tap(At(path));
        // Gives the tap time to take effect before the caller looks; effects that last longer need
        // further steps in the test.
        engine.Step(29);
    }
    // Opens the category's tab and taps the item at that place of its list.
    void PutOn(const std::string& category, int index) {
        Tap("Canvas/Gameplay/Tabs/" + category);
        // For Hats and 3 this ends in "PopUpSelectItem_Hats/AnimationHolder/…/Content/Hats_3", so
        // the category appears twice, once for the picker and once for the button.
        const std::string item = pickers + category + list + category + "_" + std::to_string(index);
        ScrollTo(category, item);
        Tap(item);
    }
    // Looks under the character selected at the time of the call. Null can mean a slot that is
    // hidden, itself or through a parent, as well as a slot with no picture, so a test that must
    // tell these apart also checks whether the slot is active.
    const platform::Picture* Worn(const std::string& slot) {
        GameObject& object =
            At(holder + GlobalVariables::selectedCharacter + "/AnimationHolder/" + slot);
        return object.activeInHierarchy() ? object.GetComponent<Image>()->picture.Get() : nullptr;
    }
};

TEST_F(DressUp, EveryVisitOpensTheWandsWithTheFirstWandInHerHandAndItsButtonMarked) {
    GlobalVariables::selectedCharacter = "Character_1";
    // A different wand is put in the record beforehand, so finding Wand_0 there later proves that
    // entering the scene replaced it.
    GlobalVariables::characterDressUpData.wand = Picture("Pictures/Outfit/Wands/Wand_3");
    Enter();

    GameObject& wands = At(std::string(pickers) + "Wands");
    EXPECT_TRUE(wands.activeSelf());
    EXPECT_TRUE(wands.GetComponent<Menu>()->IsOpen());
    for (const char* other : {"Hats", "Shoes", "Capes"})
        EXPECT_FALSE(At(pickers + std::string(other)).activeSelf()) << other;
    // The open category's tab stands 30 units higher than a closed one.
    EXPECT_EQ(At("Canvas/Gameplay/Tabs/Wands").rect()->anchoredPosition.y, -20);
    EXPECT_EQ(At("Canvas/Gameplay/Tabs/Hats").rect()->anchoredPosition.y, -50);
    EXPECT_EQ(Worn("Hands/HandWand/Wand"), Picture("Pictures/Outfit/Wands/Wand_0"));
    EXPECT_FALSE(
        At(std::string(holder) + "Character_1/AnimationHolder/Hands/HandRest").activeSelf());
    EXPECT_TRUE(At(std::string(pickers) + "Wands" + list + "Wands_0/SelectedImage").activeSelf());
    EXPECT_EQ(GlobalVariables::characterDressUpData.wand.Get(),
              Picture("Pictures/Outfit/Wands/Wand_0"));
    EXPECT_TRUE(At(std::string(holder) + "Character_1")
                    .GetComponent<Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName("CharacterIdle"));
}

TEST_F(DressUp, TappedItemsGoOnAtOnceWithBothSoundsAndTheOutfitIsWornAtTheCauldron) {
    GlobalVariables::selectedCharacter = "Character_2";
    Enter();
    SoundRig sounds({"ButtonClick", "AccessorieApply"});
    Tap("Canvas/Gameplay/Tabs/Hats");
    // Waits until the tab's own click has died away; otherwise the check after the hat is tapped
    // could pass on the old sound. For the same reason the hat is not put on through PutOn, which
    // would tap the tab again just before.
    engine.Step(120);
    ASSERT_FALSE(sounds.Playing("ButtonClick"));

    const std::string hat = pickers + std::string("Hats") + list + "Hats_3";
    ScrollTo("Hats", hat);
    Tap(hat);
    EXPECT_TRUE(sounds.Playing("ButtonClick"));
    EXPECT_TRUE(sounds.Playing("AccessorieApply"));
    EXPECT_EQ(Worn("Hat"), Picture("Pictures/Outfit/Hats/Hat_3"));
    PutOn("Shoes", 2);
    PutOn("Capes", 4);
    PutOn("Wands", 1);
    EXPECT_EQ(Worn("ShoeLeft"), Picture("Pictures/Outfit/Shoes/Shoe_2"));
    EXPECT_EQ(Worn("ShoeRight"), Picture("Pictures/Outfit/Shoes/Shoe_2"));
    // One cape dresses five slots from its three pictures.
    EXPECT_EQ(Worn("CapeCollar"), Picture("Pictures/Outfit/Capes/Cape_4_Collar"));
    EXPECT_EQ(Worn("CapeSleeveR"), Picture("Pictures/Outfit/Capes/Cape_4_Sleeve"));
    EXPECT_EQ(Worn("CapeSleeveL"), Picture("Pictures/Outfit/Capes/Cape_4_Sleeve"));
    EXPECT_EQ(Worn("CapeBackRight"), Picture("Pictures/Outfit/Capes/Cape_4_Back"));
    EXPECT_EQ(Worn("CapeBackLeft"), Picture("Pictures/Outfit/Capes/Cape_4_Back"));
    EXPECT_EQ(Worn("Hands/HandWand/Wand"), Picture("Pictures/Outfit/Wands/Wand_1"));

    // The new scene builds its own character, so the slots below can show the outfit only if it
    // came across in the global record.
    Enter("06_PotionMaking");
    const std::string cauldron = "Canvas/Gameplay/CharacterHolder/Character_2/AnimationHolder/";
    auto shown = [&](const std::string& slot) {
        GameObject& object = At(cauldron + slot);
        return object.activeInHierarchy() ? object.GetComponent<Image>()->picture.Get() : nullptr;
    };
    EXPECT_EQ(shown("Hat"), Picture("Pictures/Outfit/Hats/Hat_3"));
    EXPECT_EQ(shown("ShoeLeft"), Picture("Pictures/Outfit/Shoes/Shoe_2"));
    EXPECT_EQ(shown("CapeBackLeft"), Picture("Pictures/Outfit/Capes/Cape_4_Back"));
    EXPECT_EQ(shown("Hands/HandWand/Wand"), Picture("Pictures/Outfit/Wands/Wand_1"));
}

TEST_F(DressUp, EveryCharacterCreatedWithTheRecordWearsItAndAfterTheResetHerOwnLook) {
    auto* cape = Resources::Load<CapeDataStructure>("DressUp/CapeData/Cape_1");
    // Two passes over four characters make eight visits; the first pass wears the record and the
    // second clears it before the scene loads.
    for (int reset = 0; reset < 2; ++reset) {
        for (int i = 0; i < 4; ++i) {
            // The fields are filled by position, in the order hat, cape, wand, shoes, and anew for
            // each visit because the reset empties them.
            GlobalVariables::characterDressUpData = {Picture("Pictures/Outfit/Hats/Hat_6"), cape,
                                                     Picture("Pictures/Outfit/Wands/Wand_2"),
                                                     Picture("Pictures/Outfit/Shoes/Shoe_5")};
            if (reset) GlobalVariables::ResetGlobalVariables();
            // Set after the reset, so that the visit does not depend on what the reset does to the
            // selected character.
            GlobalVariables::selectedCharacter = "Character_" + std::to_string(i);
            SCOPED_TRACE(GlobalVariables::selectedCharacter + (reset ? " after the reset" : ""));
            Enter("06_PotionMaking");
            const std::string base = "Canvas/Gameplay/CharacterHolder/" +
                                     GlobalVariables::selectedCharacter + "/AnimationHolder/";
            auto active = [&](const std::string& slot) { return At(base + slot).activeSelf(); };
            auto picture = [&](const std::string& slot) {
                return At(base + slot).GetComponent<Image>()->picture.Get();
            };
            if (reset) {
                // Her own look means no hat or cape, the resting hand in place of the wand hand,
                // and slippers on her feet.
                EXPECT_FALSE(active("Hat"));
                EXPECT_FALSE(active("CapeCollar"));
                EXPECT_FALSE(active("CapeBackRight"));
                EXPECT_TRUE(active("Hands/HandRest"));
                EXPECT_FALSE(active("Hands/HandWand"));
                EXPECT_EQ(picture("ShoeLeft"), Picture("Pictures/Characters/Slipper"));
            } else {
                EXPECT_EQ(picture("Hat"), Picture("Pictures/Outfit/Hats/Hat_6"));
                EXPECT_TRUE(active("Hat"));
                EXPECT_EQ(picture("CapeSleeveL"), cape->capeSleeve.Get());
                EXPECT_TRUE(active("CapeBackRight"));
                EXPECT_EQ(picture("Hands/HandWand/Wand"), Picture("Pictures/Outfit/Wands/Wand_2"));
                EXPECT_FALSE(active("Hands/HandRest")) << "a wand hides every other hand pose";
                EXPECT_TRUE(active("Hands/HandWand"));
                EXPECT_EQ(picture("ShoeRight"), Picture("Pictures/Outfit/Shoes/Shoe_5"));
            }
        }
    }
}

TEST_F(DressUp, AnEmptyChoiceClearsItsSlotAndIsRecordedWhileAnUnknownCategoryIsOnlyLogged) {
    Enter();
    // As the pickers send them.
    auto& level = *Resources::Load<DressUpEvent>("DressUp/DressUpEvent");
    level.Rise("Hats", Picture("Pictures/Outfit/Hats/Hat_1"));
    level.Rise("Hats", nullptr);
    // Worn gives null for a hidden slot as well, so this shows first that the slot itself was left
    // active.
    EXPECT_TRUE(At(std::string(holder) + "Character_0/AnimationHolder/Hat").activeSelf());
    EXPECT_EQ(Worn("Hat"), nullptr);
    EXPECT_FALSE(GlobalVariables::characterDressUpData.hat);

    // The copy is taken after the hat was cleared, so before.hat is empty and a hat taken from
    // either rejected call would show up as a difference.
    const DressUpData before = GlobalVariables::characterDressUpData;
    level.Rise("Gloves", Picture("Pictures/Outfit/Hats/Hat_1"));
    EXPECT_TRUE(engine.Logged("Category not handeled: Gloves"));
    // The category is known this time, but a cape record is not a picture, so the item is refused
    // by its type.
    level.Rise("Hats", Resources::Load<CapeDataStructure>("DressUp/CapeData/Cape_0"));
    EXPECT_TRUE(engine.Logged("'Cape_0' cannot be worn as Hats"));
    EXPECT_EQ(GlobalVariables::characterDressUpData.wand, before.wand);
    EXPECT_EQ(GlobalVariables::characterDressUpData.hat, before.hat);
}

TEST_F(DressUp, ATapOnALockedItemAsksTheAdsFacadeAndPutsNothingOn) {
    Enter();
    // The facade has to exist before the tap, and the few frames let it start.
    GameObject::Create("Ads")->AddComponent<AdsManager>();
    engine.Step(5);
    Tap("Canvas/Gameplay/Tabs/Hats");
    const std::string locked = pickers + std::string("Hats") + list + "Hats_5";
    ScrollTo("Hats", locked);
    Tap(locked);
    EXPECT_EQ(Worn("Hat"), nullptr);
    EXPECT_FALSE(GlobalVariables::characterDressUpData.hat);
    // A facade without ad ids has no video to offer, and says so.
    EXPECT_TRUE(engine.Logged("Video reward is not available!"));
    EXPECT_TRUE(At("Canvas/PopUps/PopUpMessage").activeSelf());
}

TEST_F(DressUp, WithoutATemplateForTheNameTheSceneIsLoggedAndStaysUsable) {
    GlobalVariables::selectedCharacter = "Character_9";
    Enter();
    EXPECT_TRUE(engine.Logged("No character template at 'Characters/Character_9'"));
    // There is no character to dress here, so the test checks the picker and the way onward and
    // does not call Worn.
    PutOn("Hats", 0);
    EXPECT_TRUE(At(std::string(pickers) + "Hats").activeSelf());
    Tap("Canvas/ButtonNext");
    engine.Step(120);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "05_SpellSelection");
}

TEST_F(DressUp, LeavingThePickersOpenDoesNotLeaveTheGamePaused) {
    Enter();
    EXPECT_TRUE(GlobalVariables::paused) << "an open picker pauses, as every popup does";
    // The picker is still open when the scene is left, so the pause has to be lifted by the
    // leaving itself.
    Tap("Canvas/ButtonNext");
    engine.Step(120);
    EXPECT_FALSE(GlobalVariables::paused);
}

} // namespace
